// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Sends a window the mouse and key events a window system delivers, in the same order.
class UserEvents {
public:
    explicit UserEvents(QWidget* window)
        : window(window)
    {
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, button); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, at, button); }
    void move(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton); }
    // A popup menu or a dialog that opens during a press takes the pointer: the button comes up there, and the
    // window sees no release.
    void releaseElsewhere(Qt::MouseButton button) { held &= ~button; }
    // The pointer comes into the window without moving, as when a popup that had it closes over the window.
    void enter(QPoint at)
    {
        QEnterEvent event(at, at, window->mapToGlobal(at));
        QApplication::sendEvent(window, &event);
    }

    // A double-click arrives as press, release, double-click, release.
    void doubleClick(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        press(at, button);
        release(at, button);
        mouse(QEvent::MouseButtonDblClick, at, button);
        release(at, button);
    }

    void keyDown(Qt::Key key) { this->key(QEvent::KeyPress, key, false); }
    void keyUp(Qt::Key key) { this->key(QEvent::KeyRelease, key, false); }
    // A key pressed and let go.
    void tap(Qt::Key key)
    {
        keyDown(key);
        keyUp(key);
    }
    // X11 repeats a held key as release/press pairs marked as repeats.
    void keyRepeat(Qt::Key key, int times = 3)
    {
        for (int i = 0; i < times; ++i) {
            this->key(QEvent::KeyRelease, key, true);
            this->key(QEvent::KeyPress, key, true);
        }
    }

private:
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        if (type == QEvent::MouseButtonRelease)
            held &= ~button;
        else if (type != QEvent::MouseMove)
            held |= button;
        QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }

    void key(QEvent::Type type, Qt::Key key, bool repeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(window, &event);
    }

    QWidget* window;
    Qt::MouseButtons held;
};
