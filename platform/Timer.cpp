// SPDX-License-Identifier: MIT
#include "platform/Timer.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Journal.h"

namespace platform {

// Runs at most one backend timer at a time: setInterval stops the old one before it starts
// another, and the destructor stops the last, because the tick callback holds this object's
// address.
Timer::Timer(const std::string& name)
    : name(name)
{
}

Timer::~Timer()
{
    if (native)
        backend::stopTimer(native);
}

void Timer::setInterval(int ms)
{
    Journal::write([&] { return name + ".Interval " + std::to_string(ms); });
    if (ms == milliseconds)
        return;
    milliseconds = ms;
    if (native)
        backend::stopTimer(native);
    // Cleared so that, with no new timer started, the destructor does not stop the old one again.
    native = 0;
    if (ms > 0)
        native = backend::startTimer(ms, [this] {
            if (onTimer && !ending())
                onTimer();
        });
}

} // namespace platform
