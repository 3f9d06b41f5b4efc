// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// Booleans of the device are 16-bit: false is 0, true is all bits set.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

inline constexpr Boolean toBoolean(bool value) { return value ? True : False; }

// Mouse button codes as the event handlers receive them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;

} // namespace platform
