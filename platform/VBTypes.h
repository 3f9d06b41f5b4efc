// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// Booleans of the device are 16-bit: false is 0, true is all bits set.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

inline constexpr Boolean toBoolean(bool value) { return value ? True : False; }

// Mouse button codes as the event handlers receive them; a set of buttons is their sum.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;

// Shift codes as the event handlers receive them; keys held together add up.
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// Key codes as the key handlers receive them, the Windows virtual-key codes; digits and letters are their own
// characters ('0' to '9', 'A' to 'Z').
inline constexpr int KeyBack = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyShift = 16;
inline constexpr int KeyControl = 17;
inline constexpr int KeyMenu = 18;
inline constexpr int KeyEscape = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;

} // namespace platform
