// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// A colour as the device's controls take it: either red, green and blue (0x00BBGGRR), or one of the desktop's
// own colours (the high bit set, the colour's number below), which the platform looks up when it draws.
struct Color {
    std::uint32_t value = 0;

    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue)
{
    return {static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8
            | static_cast<std::uint32_t>(blue) << 16};
}

// The desktop's colours of 3D edges: the shadow side and the lit side.
inline constexpr Color ButtonShadowColor{0x80000010u};
inline constexpr Color Highlight3DColor{0x80000014u};

} // namespace platform
