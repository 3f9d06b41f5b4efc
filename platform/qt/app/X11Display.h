// SPDX-License-Identifier: MIT
#pragma once

#include <QRegion>
#include <QWindow>

namespace platform {

// The outline, the window's own placing and staying on top need X11: unless a platform was chosen, the program
// runs on xcb, on a Wayland session through XWayland. With no X display to run on, it ends with a message that
// says so. Called with the command line before the application is made: Qt's -platform and -display count.
void RequireX11Display(int argc, char** argv);

// Whether the program's X server is XWayland, whose compositor draws each window from its whole buffer.
bool OnXWayland();

// Where the window takes the mouse: only inside the region (pixels of the window), through the X shape for input.
void SetInputShape(QWindow& window, const QRegion& region);

} // namespace platform
