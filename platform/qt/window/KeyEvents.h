// SPDX-License-Identifier: MIT
#pragma once

#include "platform/KeyRepeatFilter.h"

#include <QKeyEvent>
#include <QTimer>

namespace platform {

// A form's keys as Qt delivers them, through the filter of X11's key repeats, which waits on a timer of its own.
// Handlers get Qt's key and modifiers.
class QtKeyFilter {
public:
    using Handler = std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)>;

    QtKeyFilter(Handler down, Handler up)
        : filter([down = std::move(down)](int key, int modifiers) { down(key, Qt::KeyboardModifiers(modifiers)); },
                 [up = std::move(up)](int key, int modifiers) { up(key, Qt::KeyboardModifiers(modifiers)); },
                 [this](int milliseconds) {
                     if (milliseconds > 0)
                         timer.start(milliseconds);
                     else
                         timer.stop();
                 })
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { flush(); });
    }

    void pressed(const QKeyEvent& event) { filter.pressed(key(event)); }
    void released(const QKeyEvent& event) { filter.released(key(event)); }
    void flush() { filter.flush(); }

private:
    static KeyRepeatFilter::Key key(const QKeyEvent& event)
    {
        return {event.key(), static_cast<int>(event.modifiers().toInt()), event.timestamp(), event.isAutoRepeat()};
    }

    QTimer timer;
    KeyRepeatFilter filter;
};

} // namespace platform
