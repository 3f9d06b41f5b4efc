// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The pulsating egg: frame 0 is the small egg, frame 1 the swollen one.
// On the LCD in dark pixels, 28 x 30.
QImage characterFrame(int frame);
// In colour on a clear ground, 32 x 32, for the window and tray icon.
QImage iconFrame(int frame);
