// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <array>

// The pulsating egg: frame 0 is the small egg, frame 1 the swollen one.
// On the LCD in dark pixels, 28 x 30.
QImage characterFrame(int frame);
// In colour on a clear ground, size x size, for the window and tray icon: drawn anew at each size, so
// that it stays pixel art.
QImage iconFrame(int frame, int size);
// The sizes the icon files hold: what panels draw tray icons at (16, 22, 24), the window icon's 32 and 48, and
// panels' 22 and the window icon's 32 on screens at twice the scale (44, 64).
inline constexpr std::array<int, 7> kIconFrameSizes{16, 22, 24, 32, 44, 48, 64};
