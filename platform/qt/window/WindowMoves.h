// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>

#include <optional>

class QWidget;

namespace platform {

// Carries out the moves of a top-level window that a drag asks for while a button is held. They are the program's
// own moves, as long as the window manager carries them out. Whether it does is looked at once per press, a short
// while after the first move asked for: where the window still stands where it stood at that first move although
// it was asked elsewhere, the window manager did not honour it, and the rest of the press is the window manager's
// own move (the toolkit's system move, _NET_WM_MOVERESIZE on X11), as is every later press that may move the window,
// from the press on: such a window manager takes the pointer's place when it is handed the move as the grab point.
// After such a move the window's place is taken back from the window system, so the toolkit's idea of it, which the
// program's moves had changed, never drifts from where the window is.
// Once the window first shows, the window manager is asked for what the window already has, a request that changes
// nothing. One that has not answered it by a press that comes that short while after the request or later does not
// handle the window's own requests: there every press that may move the window, the first one too, is the window
// manager's move from the press on.
class WindowMoves {
public:
    // How long after the first move of a press the window manager has to carry it out, and after the request that
    // changes nothing to answer it.
    static constexpr int HonourBoundMs = 100;

    explicit WindowMoves(QWidget& window);

    // The window shows.
    void shown();
    // A press that may move the window begins.
    void pressBegins();
    // A move to a place on the desktop, in pixels.
    void ask(QPoint place);
    // Every button is up. Where the window manager does not honour the program's moves, the window's place is taken
    // back from the window system. Says whether the window manager moved the window during that press: then the
    // release went to the window manager.
    bool pressEnded();
    // The window manager moves the window for the rest of the press.
    bool handedOver() const { return handed; }

private:
    void look();
    void handOver(QPoint place);

    QWidget& window;
    QTimer bound;
    // The window's place at the first move of the press, while it is not yet known whether the moves take effect.
    std::optional<QPoint> before;
    QPoint asked;
    bool decided = false;
    bool handed = false;
    bool refused = false;
    bool askedUnchanged = false;
    bool requestAnswered = false;
    // Since the request that changes nothing went out.
    QElapsedTimer sinceRequest;
};

} // namespace platform
