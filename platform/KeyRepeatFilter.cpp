// SPDX-License-Identifier: MIT
#include "platform/KeyRepeatFilter.h"

namespace platform {

namespace {
// Long enough for the press of a repeat pair to be read from the display connection.
int delay = 30;
} // namespace

void KeyRepeatFilter::setDelayForTesting(int milliseconds) { delay = milliseconds; }

KeyRepeatFilter::KeyRepeatFilter(Handler down, Handler up, Wait wait)
    : down(std::move(down))
    , up(std::move(up))
    , wait(std::move(wait))
{
}

void KeyRepeatFilter::pressed(const Key& event)
{
    if (held && held->key == event.key && held->timestamp == event.timestamp) {
        held.reset();
        wait(0);
    }
    flush();
    down(event.key, event.modifiers);
}

void KeyRepeatFilter::released(const Key& event)
{
    if (event.autoRepeat)
        return;
    flush();
    if (delay <= 0) {
        up(event.key, event.modifiers);
        return;
    }
    held = event;
    wait(delay);
}

void KeyRepeatFilter::flush()
{
    if (!held)
        return;
    const Key release = *held;
    held.reset();
    wait(0);
    up(release.key, release.modifiers);
}

} // namespace platform
