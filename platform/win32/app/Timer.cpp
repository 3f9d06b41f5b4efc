// SPDX-License-Identifier: MIT
#include "platform/Timer.h"

#include "platform/Fatal.h"
#include "platform/Journal.h"
#include "platform/win32/app/ProgramWindow.h"

namespace platform {

// Drives a timer by ticks from the program's event loop: setInterval stops the old ticks before
// starting new ones, and the destructor stops them because the tick captures `this`.
struct Timer::Native {
    UINT_PTR id = 0;
};

Timer::Timer(const std::string& name)
    : name(name)
    , native(std::make_unique<Native>())
{
}

Timer::~Timer()
{
    if (native->id)
        win32::StopTicks(native->id);
}

void Timer::setInterval(int ms)
{
    Journal::write([&] { return name + ".Interval " + std::to_string(ms); });
    if (ms == milliseconds)
        return;
    milliseconds = ms;
    if (native->id)
        win32::StopTicks(native->id);
    native->id = 0;
    // Zero or a negative interval leaves the timer stopped, with id 0.
    if (ms > 0)
        native->id = win32::StartTicks(ms, [this] {
            if (onTimer && !ending())
                onTimer();
        });
}

} // namespace platform
