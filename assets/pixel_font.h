// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// A 5 x 7 pixel font for the few letters our pictures carry.
namespace pixel_font {

inline constexpr int kWidth = 5;
inline constexpr int kHeight = 7;

using Glyph = std::array<std::string_view, kHeight>;

// The glyph of a letter; throws for a letter the font does not have.
const Glyph& glyph(char letter);

} // namespace pixel_font
