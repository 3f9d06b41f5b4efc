// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// The outline, the window's own placing and staying on top need X11: unless a platform was chosen, the program
// runs on xcb, on a Wayland session through XWayland. With no X display to run on, it ends with a message that
// says so. Called with the command line before the application is made: Qt's -platform and -display count.
void RequireX11Display(int argc, char** argv);
// Qt's xcb platform hands a window's pixels to the server in shared memory, and before it paints again where it
// handed pixels last, it waits for the server: the heartbeat repaints the same part twice a second, so each would
// cost a round trip. Sent over the socket into a pixmap of the server's instead, nothing waits, and exposures are
// copied from that pixmap by the server (bench.sh's cpu_60s_shown_idle and cpu_exposures). Called before the
// application is made.
void SendWindowPixelsOverSocket();

// Whether the program's X server is XWayland, whose compositor draws each window from its whole buffer.
bool OnXWayland();

// Where the server has the window's top-left corner, in root coordinates: where it really stands, also when the
// window manager did not carry out a move that the toolkit takes for done. None off X11 or before the window exists.
std::optional<QPoint> ServerPlace(QWindow& window);

// Tells the toolkit that the window stands at that place, as a window manager does when it places a window: by a
// ConfigureNotify sent to the window. It arrives through the event loop.
void AdoptServerPlace(QWindow& window, QPoint place);

// Once the window manager shows the window, asks it for the size the window has: a request that changes nothing,
// which a window manager that handles the window's requests answers with a synthetic ConfigureNotify, as ICCCM asks
// of one that leaves a window as it was. Calls `sent` when the request goes out and `answered` when the answer
// comes; off X11, neither.
void AskUnchangedSize(QWindow& window, std::function<void()> sent, std::function<void()> answered);

// The X atom of that name, asked of the program's X server; none off X11.
std::uint32_t InternAtom(const char* name);

// Gives the window its icon for the window manager and taskbars (_NET_WM_ICON, made by qt::windowIconProperty), or
// takes the icon away when there are no values. False off X11 or before the window exists.
bool SetWindowIconProperty(QWindow& window, const std::vector<std::uint32_t>& values);

// Where the window takes the mouse: only inside the region (pixels of the window), through the X shape for input.
void SetInputShape(QWindow& window, const QRegion& region);

} // namespace platform
