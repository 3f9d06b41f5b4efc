// SPDX-License-Identifier: MIT
#include "casing_paint.h"

#include "layout.h"
#include "outline.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace casing_paint {

namespace {

// Paints the casing one window pixel at a time. body sorts each pixel into a region, and the first
// match wins: ring, bumper, the dark seam row above the bumper, rim, then the lit surface.
// Brightness factors come from rounded formulas, which gives flat bands instead of smooth
// gradients. Nothing is kept between calls, so pixels can be painted in any order.
constexpr int kBumperTop = 166;

double stepped(double value, double step) { return std::round(value / step) * step; }

bool inRing(int x, int y)
{
    return outline::inEllipse(x, y, RingLoop) && !outline::inEllipse(x, y, RingHole) && y < outline::kRingBottom;
}

bool nextToHole(int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (outline::inEllipse(x + dx, y + dy, RingHole))
                return true;
    return false;
}

QRgb ring(int x, int y)
{
    // The pixel below is left out of the test, so the ring gets no dark line where it is cut off
    // at its bottom and meets the shell.
    if (nextToHole(x, y) || !outline::inEllipse(x, y - 1, RingLoop) || !outline::inEllipse(x - 1, y, RingLoop)
        || !outline::inEllipse(x + 1, y, RingLoop))
        return qRgb(70, 72, 84);
    // Light falls on the ring's upper left and its inner lower edge.
    const double f = (y < RingHole.top ? 1.25 : 0.95) - (x - outline::kCentreX) / 40.0;
    return raster::shade(kRingMetal, stepped(f, 0.1));
}

QRgb bumper(int x, int y)
{
    // At the centre column, row 167 gives 1.24, rounded to 1.26. From row 169 on the factor is
    // exactly 1.0, so the bumper blends into the back colour.
    const double f = 1.0 + std::max(0, 169 - y) * 0.12 - std::abs(x - outline::kCentreX) / 400.0;
    return raster::shade(layout::kBackColour, y >= 169 ? 1.0 : stepped(f, 0.06));
}

} // namespace

double light(int x, int y, bool mirrored)
{
    // Lit as the part of the outline's egg it lies in.
    const OutlinePart& egg = y < BelowEggTop.top ? EggTop : EggBottom;
    const double cx = (egg.left + egg.right) / 2.0;
    const double cy = (egg.top + egg.bottom) / 2.0;
    const double rx = (egg.right - egg.left) / 2.0;
    const double ry = (egg.bottom - egg.top) / 2.0;
    // The pixel's centre is placed on a unit sphere stretched over the egg; nx, ny and nz are the
    // surface normal there.
    const double nx = (x + 0.5 - cx) / rx;
    const double ny = (y + 0.5 - cy) / ry;
    // Pixels just outside the ellipse would give a negative root, so they count as facing
    // sideways.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = mirrored ? 0.42 : -0.42;
    const double along = nx * lx - ny * 0.5 + nz * 0.76;
    // Columns 44 and 103 mirror each other about 73.5, so the gloss changes sides together with
    // the light.
    const double gx = x - (mirrored ? 103.0 : 44.0);
    const double gy = y - 70.0;
    const double gloss = std::exp(-(gx * gx + gy * gy) / (2.0 * 8.0 * 8.0));
    return stepped(0.62 + 0.42 * along + 0.3 * gloss, 0.06);
}

bool covered(int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (outline::inWindow(x + dx, y + dy))
                return true;
    return false;
}

bool onRim(int x, int y)
{
    // A pixel outside the outline counts as rim too, which darkens the extra pixel that covered
    // adds. The window's last row skips the test below it, so the bumper meets the window's edge
    // without a dark line.
    return !outline::inWindow(x, y) || !outline::inWindow(x - 1, y) || !outline::inWindow(x + 1, y)
        || !outline::inWindow(x, y - 1) || (y < layout::kWindowHeight - 1 && !outline::inWindow(x, y + 1));
}

QRgb body(QRgb colour, int x, int y, bool mirrored)
{
    if (inRing(x, y))
        return ring(x, y);
    if (y >= kBumperTop + 1)
        return onRim(x, y) ? raster::shade(layout::kBackColour, 0.6) : bumper(x, y);
    if (y == kBumperTop)
        return raster::shade(colour, 0.4);
    if (onRim(x, y))
        return raster::shade(colour, 0.5);
    return raster::shade(colour, light(x, y, mirrored));
}

} // namespace casing_paint
