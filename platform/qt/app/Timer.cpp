// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include <QTimer>

namespace platform::backend {

// The timer's id is its QTimer.
TimerId startTimer(int milliseconds, std::function<void()> tick)
{
    auto* const timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, std::move(tick));
    timer->start(milliseconds);
    return reinterpret_cast<TimerId>(timer);
}

void stopTimer(TimerId timer) { delete reinterpret_cast<QTimer*>(timer); }

} // namespace platform::backend
