// SPDX-License-Identifier: MIT
#include "platform/KeyRepeatFilter.h"

namespace platform {

namespace {
// Long enough for the press of a repeat pair to be read from the display connection.
int delay = 30;
} // namespace

void KeyRepeatFilter::setDelayForTesting(int milliseconds) { delay = milliseconds; }

KeyRepeatFilter::KeyRepeatFilter(Handler down, Handler up)
    : down(std::move(down))
    , up(std::move(up))
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] { flush(); });
}

void KeyRepeatFilter::pressed(const QKeyEvent& event)
{
    if (held && held->key == event.key() && held->timestamp == event.timestamp()) {
        held.reset();
        timer.stop();
    }
    flush();
    down(event.key(), event.modifiers());
}

void KeyRepeatFilter::released(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    flush();
    if (delay <= 0) {
        up(event.key(), event.modifiers());
        return;
    }
    held = Release{event.key(), event.modifiers(), event.timestamp()};
    timer.start(delay);
}

void KeyRepeatFilter::flush()
{
    if (!held)
        return;
    const Release release = *held;
    held.reset();
    timer.stop();
    up(release.key, release.modifiers);
}

} // namespace platform
