// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include <functional>

namespace platform {

// A periodic timer whose ticks arrive as events of the event loop; interval 0 stops it.
class Timer {
public:
    Timer(const QString& name);

    int interval() const { return milliseconds; }
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

private:
    QString name;
    QTimer timer;
    int milliseconds = 0;
};

} // namespace platform
