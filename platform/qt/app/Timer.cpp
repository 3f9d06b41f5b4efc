// SPDX-License-Identifier: MIT
#include "platform/Timer.h"

#include "platform/Fatal.h"
#include "platform/Journal.h"

#include <QTimer>

namespace platform {

// Keeps a QTimer behind the toolkit-free Timer class and passes its timeouts to onTimer, until the
// program is ending.
struct Timer::Native {
    QTimer timer;
};

Timer::Timer(const std::string& name)
    : name(name)
    , native(std::make_unique<Native>())
{
    // The handler is looked up at each tick, so it may be set or replaced while the timer runs.
    QObject::connect(&native->timer, &QTimer::timeout, [this] {
        if (onTimer && !ending())
            onTimer();
    });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms)
{
    Journal::write([&] { return name + ".Interval " + std::to_string(ms); });
    // Setting the same interval again does not restart the period under way.
    if (ms == milliseconds)
        return;
    milliseconds = ms;
    if (ms > 0)
        native->timer.start(ms);
    else
        native->timer.stop();
}

} // namespace platform
