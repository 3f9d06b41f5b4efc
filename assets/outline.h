// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Outline.h"

// The window's visible outline: two ellipses of the egg, the key-ring loop on top,
// minus the loop's hole, clipped to the window.
namespace outline {

// True when the pixel centre lies inside the ellipse inscribed in the box
// (left, top, right-exclusive, bottom-exclusive).
bool inEllipse(int x, int y, int left, int top, int right, int bottom);
// The same for the ellipse of a part of the program's outline.
bool inEllipse(int x, int y, const OutlinePart& part);

// The egg's vertical axis, where the shell's light and the ring are centred.
inline constexpr double kCentreX = (EggTop.left + EggTop.right) / 2.0;
// The ring shows above this row; below it the shell covers the loop.
inline constexpr int kRingBottom = 36;
// The device from the ring's top down to the egg's bottom.
inline constexpr int kDeviceTop = RingLoop.top;
inline constexpr int kDeviceHeight = EggBottom.bottom - RingLoop.top;
inline constexpr int kDeviceWidth = EggTop.right - EggTop.left;

// The device's outline before the window clips it.
bool inDevice(double x, double y);
bool inWindow(int x, int y);

} // namespace outline
