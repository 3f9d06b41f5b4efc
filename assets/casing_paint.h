// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>

// Shared painting of the egg-shaped casing (the shell) in window pixels, used by both faces.
namespace casing_paint {

// The key ring's metal before shading.
inline constexpr QRgb kRingMetal = qRgb(200, 202, 212);

// Brightness factor of the shell at a window pixel: the egg lit from the upper left,
// with a glossy spot, in coarse steps so that the shading stays pixel art.
double light(int x, int y, bool mirrored);

// Inside the outline, grown by one pixel so that a region that differs by a pixel at
// the edge still never shows what lies beneath.
bool covered(int x, int y);
// On the outline's edge: a covered pixel next to one that is not in the outline.
bool onRim(int x, int y);

// The shell at a window pixel: shaded colour, dark rim, the metal ring on top and the
// dark red bumper along the bottom, which continues into the window's back colour.
QRgb body(QRgb colour, int x, int y, bool mirrored);

} // namespace casing_paint
