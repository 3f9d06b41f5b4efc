// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>

#include <optional>

class QWidget;

namespace platform {

// Carries out the moves of a top-level window that a drag asks for while a button is held. They are the program's
// own moves while the window manager carries them out; otherwise the rest of the press, and every later press that
// may move the window from its start, is the window manager's own move (the toolkit's system move,
// _NET_WM_MOVERESIZE on X11), which takes the pointer's place at that moment as its grab point. The window manager
// is taken not to carry them out when, HonourBoundMs after the first move of a press, the window still stands where
// it stood although it was asked elsewhere; or when it has not answered, by a press that long after the window
// first showed, a request that changes nothing. After the window manager's move the window's place is taken back
// from the window system, so that the toolkit's idea of it never drifts from where the window is.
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
