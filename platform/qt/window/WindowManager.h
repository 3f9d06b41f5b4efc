// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <functional>
#include <optional>

class QWindow;

namespace platform {

// What the window system did with a window's place, and how its window manager is asked to move the window. On X11
// the server is asked; elsewhere there is nothing to ask, and the toolkit's own moves count as done.
struct WindowManager {
    // Where the window's top-left corner stands on the desktop, in pixels, or none where nothing can tell.
    std::function<std::optional<QPoint>(QWindow&)> place;
    // Makes the toolkit take that place as the window's own, without asking for a move.
    std::function<void(QWindow&, QPoint)> adopt;
    // Lets the window manager move the window with the pointer until the button that is held goes up; false when
    // it cannot.
    std::function<bool(QWindow&)> startMove;
    // Once the window manager shows the window, asks it for what the window already has, a request that changes
    // nothing: `sent` is called when the request goes out, `answered` when the window manager answers it, as one
    // that handles the window's own requests of place and size does. Where nothing can tell, neither is called.
    std::function<void(QWindow&, std::function<void()> sent, std::function<void()> answered)> askUnchanged;
};

const WindowManager& windowManager();
// Tests stand in for a window manager; an empty one gives back the window system's own.
void setWindowManagerForTesting(WindowManager manager);

} // namespace platform
