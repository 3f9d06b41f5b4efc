// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// X11 repeats a held key as release/press pairs with one time stamp. The toolkit marks most of them as repeats,
// but under load the press of a pair can arrive after the release was handled, which would make a held key look
// like many presses. So a release is held back briefly: a press of the same key with the same time stamp shows it
// was a repeat, and anything else lets it through first, in order. The filter asks its owner for the brief wait
// and is told when it is over (flush).
class KeyRepeatFilter {
public:
    // A key event as the window system gave it; key and modifiers in the backend's own codes.
    struct Key {
        int key = 0;
        int modifiers = 0;
        std::uint64_t timestamp = 0;
        bool autoRepeat = false;
    };
    using Handler = std::function<void(int key, int modifiers)>;
    // Starts the wait of so many milliseconds, after which flush is to be called; 0 cancels a wait.
    using Wait = std::function<void(int milliseconds)>;

    KeyRepeatFilter(Handler down, Handler up, Wait wait);

    void pressed(const Key& event);
    void released(const Key& event);
    // Delivers a release still held back; called before any other input is handled.
    void flush();

    // Tests that send their own events deliver releases at once.
    static void setDelayForTesting(int milliseconds);

private:
    Handler down;
    Handler up;
    Wait wait;
    std::optional<Key> held;
};

} // namespace platform
