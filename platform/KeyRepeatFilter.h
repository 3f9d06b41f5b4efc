// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <optional>

namespace platform {

// X11 repeats a held key as release/press pairs with one time stamp. Qt marks most of them
// as repeats, but under load the press of a pair can arrive after the release was handled,
// which would make a held key look like many presses. So a release is held back briefly: a
// press of the same key with the same time stamp shows it was a repeat, and anything else
// lets it through first, in order.
class KeyRepeatFilter {
public:
    using Handler = std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)>;

    KeyRepeatFilter(Handler down, Handler up);

    void pressed(const QKeyEvent& event);
    void released(const QKeyEvent& event);
    // Delivers a release still held back; called before any other input is handled.
    void flush();

    // Tests that send their own events deliver releases at once.
    static void setDelayForTesting(int milliseconds);

private:
    struct Release {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
    };

    Handler down;
    Handler up;
    std::optional<Release> held;
    QTimer timer;
};

} // namespace platform
