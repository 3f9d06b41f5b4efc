// SPDX-License-Identifier: MIT
#include "platform/Timer.h"

#include "platform/Fatal.h"
#include "platform/Journal.h"

namespace platform {

Timer::Timer(const QString& name)
    : name(name)
{
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (onTimer && !ending())
            onTimer();
    });
}

void Timer::setInterval(int ms)
{
    Journal::write([&] { return QStringLiteral("%1.Interval %2").arg(name).arg(ms); });
    if (ms == milliseconds)
        return;
    milliseconds = ms;
    if (ms > 0)
        timer.start(ms);
    else
        timer.stop();
}

} // namespace platform
