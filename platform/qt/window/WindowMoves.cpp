// SPDX-License-Identifier: MIT
#include "platform/qt/window/WindowMoves.h"

#include "platform/Journal.h"
#include "platform/qt/window/WindowManager.h"

#include <QWidget>
#include <QWindow>

namespace platform {

// Tracks one press at a time: pressBegins, then ask for each move, then pressEnded, with look run
// by the timer in between. What is learned about the window manager in refused outlasts the press,
// while before, decided and handed are cleared at its end.
WindowMoves::WindowMoves(QWidget& window)
    : window(window)
{
    bound.setSingleShot(true);
    bound.setInterval(HonourBoundMs);
    QObject::connect(&bound, &QTimer::timeout, [this] { look(); });
}

void WindowMoves::shown()
{
    QWindow* const native = window.windowHandle();
    // Without a native window the flag stays unset, so a later call can still send the request.
    if (askedUnchanged || !native)
        return;
    askedUnchanged = true;
    windowManager().askUnchanged(
        *native, [this] { sinceRequest.start(); }, [this] { requestAnswered = true; });
}

void WindowMoves::pressBegins()
{
    QWindow* const native = window.windowHandle();
    // The window system delivers the answer before the press that comes after it.
    if (!refused && !requestAnswered && sinceRequest.isValid() && sinceRequest.elapsed() >= HonourBoundMs) {
        refused = true;
        Journal::write([] { return std::string("Request unanswered"); });
    }
    if (!refused || handed || !native)
        return;
    if (const std::optional<QPoint> now = windowManager().place(*native)) {
        // Keeps ask from starting the timed check in this press, even if the handover fails and
        // moves go on through the toolkit.
        decided = true;
        handOver(*now);
    }
}

void WindowMoves::ask(QPoint place)
{
    if (handed)
        return;
    QWindow* const native = window.windowHandle();
    if (!decided && native) {
        decided = true;
        // The place must be read before the move below, since look compares against it.
        if (const std::optional<QPoint> now = windowManager().place(*native)) {
            before = now;
            bound.start();
        }
    }
    asked = place;
    window.move(place);
}

// The toolkit takes a move for done as soon as it is asked for; the window system tells where the window is.
void WindowMoves::look()
{
    QWindow* const native = window.windowHandle();
    const std::optional<QPoint> now = native ? windowManager().place(*native) : std::nullopt;
    // An unknown place counts as no refusal. From 100,100 with 140,100 asked, still standing at
    // 100,100 goes on to the handover below.
    if (!before || !now || *now != *before) {
        before.reset();
        return;
    }
    // Back at the start: nothing to tell yet.
    if (asked == *before) {
        bound.start();
        return;
    }
    before.reset();
    refused = true;
    handOver(*now);
}

void WindowMoves::handOver(QPoint place)
{
    QWindow& native = *window.windowHandle();
    windowManager().adopt(native, place);
    handed = windowManager().startMove(native);
    Journal::write([&] { return std::string(handed ? "System move" : "No system move"); });
}

bool WindowMoves::pressEnded()
{
    // A check still pending must not hand the window over after the release.
    bound.stop();
    const bool wasHanded = handed;
    QWindow* const native = window.windowHandle();
    if (refused && native)
        if (const std::optional<QPoint> now = windowManager().place(*native))
            windowManager().adopt(*native, *now);
    before.reset();
    decided = false;
    handed = false;
    return wasHanded;
}

} // namespace platform
