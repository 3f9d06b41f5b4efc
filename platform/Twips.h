// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace platform {

// The face is laid out for a display of 15 twips per pixel; we always draw at that scale.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline float pixelsToTwips(double pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

} // namespace platform
