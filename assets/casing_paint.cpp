#include "casing_paint.h"

#include "layout.h"
#include "outline.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace casing_paint {

namespace {

constexpr int kBumperTop = 166;
constexpr QRgb kRingMetal = qRgb(200, 202, 212);

double stepped(double value, double step)
{
    return std::round(value / step) * step;
}

bool inRing(int x, int y)
{
    return outline::inEllipse(x, y, 63, 24, 84, 40) && !outline::inEllipse(x, y, 69, 29, 79, 34) && y < 36;
}

bool nextToHole(int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (outline::inEllipse(x + dx, y + dy, 69, 29, 79, 34))
                return true;
    return false;
}

QRgb ring(int x, int y)
{
    if (nextToHole(x, y) || !outline::inEllipse(x, y - 1, 63, 24, 84, 40) ||
        !outline::inEllipse(x - 1, y, 63, 24, 84, 40) || !outline::inEllipse(x + 1, y, 63, 24, 84, 40))
        return qRgb(70, 72, 84);
    // Light falls on the ring's upper left and its inner lower edge.
    const double f = (y < 29 ? 1.25 : 0.95) - (x - 73.5) / 40.0;
    return raster::shade(kRingMetal, stepped(f, 0.1));
}

QRgb bumper(int x, int y)
{
    const double f = 1.0 + std::max(0, 169 - y) * 0.12 - std::abs(x - 73.5) / 400.0;
    return raster::shade(layout::kBackColour, y >= 169 ? 1.0 : stepped(f, 0.06));
}

} // namespace

double light(int x, int y, bool mirrored)
{
    const bool upper = y < 120;
    const double cx = 73.5;
    const double cy = upper ? 125.0 : 127.0;
    const double rx = 68.5;
    const double ry = upper ? 95.0 : 67.0;
    const double nx = (x + 0.5 - cx) / rx;
    const double ny = (y + 0.5 - cy) / ry;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = mirrored ? 0.42 : -0.42;
    const double along = nx * lx - ny * 0.5 + nz * 0.76;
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
    return !outline::inWindow(x, y) || !outline::inWindow(x - 1, y) || !outline::inWindow(x + 1, y) ||
           !outline::inWindow(x, y - 1) || (y < layout::kWindowHeight - 1 && !outline::inWindow(x, y + 1));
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
