#pragma once

namespace platform {

// The outline, the window's own placing and staying on top need X11: unless a platform was chosen, the program
// runs on xcb, on a Wayland session through XWayland. With no X display to run on, it ends with a message that
// says so. Called with the command line before the application is made: Qt's -platform and -display count.
void RequireX11Display(int argc, char** argv);

} // namespace platform
