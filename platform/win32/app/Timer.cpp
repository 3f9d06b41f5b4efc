// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/win32/app/ProgramWindow.h"

namespace platform::backend {

// The timer's id is the program window's timer id.
TimerId startTimer(int milliseconds, std::function<void()> tick)
{
    return win32::StartTicks(milliseconds, std::move(tick));
}

void stopTimer(TimerId timer) { win32::StopTicks(timer); }

} // namespace platform::backend
