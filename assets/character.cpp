// SPDX-License-Identifier: MIT
#include "character.h"

#include "layout.h"
#include "lcd.h"
#include "raster.h"

#include <cmath>

namespace {

struct Egg {
    double centreX;
    double bottom;
    double width;
    double height;

    // Egg-shaped: an ellipse whose lower half is wider than its upper half.
    bool contains(int x, int y) const
    {
        const double ry = height / 2.0;
        const double t = (y + 0.5 - (bottom - ry)) / ry;
        if (t <= -1.0 || t >= 1.0)
            return false;
        const double half = width / 2.0 * std::sqrt(1.0 - t * t) * (1.0 + 0.12 * t);
        return std::abs(x + 0.5 - centreX) < half;
    }
    bool onEdge(int x, int y) const
    {
        return contains(x, y)
            && (!contains(x - 1, y) || !contains(x + 1, y) || !contains(x, y - 1) || !contains(x, y + 1));
    }
    // Spots at fixed places relative to the egg's size.
    bool spot(int x, int y) const
    {
        const double u = (x + 0.5 - centreX) / width;
        const double v = (bottom - (y + 0.5)) / height;
        const double spots[][2] = {{-0.18, 0.62}, {0.16, 0.42}, {-0.12, 0.24}, {0.2, 0.78}};
        for (const auto& s : spots)
            if (std::hypot((u - s[0]) * width, (v - s[1]) * height) < width * 0.09 + 0.5)
                return true;
        return false;
    }
};

const Egg kLcdEggs[] = {{14.0, 27.0, 16.0, 20.0}, {14.0, 28.0, 21.0, 26.0}};
// The icon's eggs at 32 x 32; at other sizes in proportion, standing on a whole row so that no sliver of a row
// hangs below.
constexpr int kIconDesignSize = 32;
const Egg kIconEggs[] = {{16.0, 30.0, 18.0, 23.0}, {16.0, 31.0, 25.0, 30.0}};

Egg iconEgg(int frame, int size)
{
    const double scale = size / double(kIconDesignSize);
    const Egg& egg = kIconEggs[frame];
    return {egg.centreX * scale, std::round(egg.bottom * scale), egg.width * scale, egg.height * scale};
}

} // namespace

QImage characterFrame(int frame)
{
    const Egg& egg = kLcdEggs[frame];
    QImage image = raster::blank(layout::kCharacterSize, kLcdGrey);
    raster::paintWhere(
        image, [&](int x, int y) { return egg.onEdge(x, y) || (egg.contains(x, y) && egg.spot(x, y)); },
        [](int, int) { return kLcdInk; });
    // The ground the egg sits on, a dotted line in frame 0 and a wider one when it swells.
    const int half = int(egg.width / 2.0) + 2;
    for (int x = int(egg.centreX) - half; x <= int(egg.centreX) + half; x += 2)
        raster::plot(image, x, 29, kLcdInk);
    return image;
}

QImage iconFrame(int frame, int size)
{
    const Egg egg = iconEgg(frame, size);
    const QRgb shell = qRgb(252, 240, 204);
    const QRgb spots = qRgb(60, 170, 90);
    const QRgb outline = qRgb(70, 44, 30);
    QImage image = raster::blank(QSize(size, size));
    raster::paintWhere(
        image, [&](int x, int y) { return egg.contains(x, y); },
        [&](int x, int y) {
            if (egg.onEdge(x, y))
                return outline;
            if (egg.spot(x, y))
                return spots;
            // Lit from the upper left.
            const double u = (x + 0.5 - egg.centreX) / egg.width;
            const double v = (egg.bottom - egg.height / 2.0 - (y + 0.5)) / egg.height;
            const double f = 1.0 - 0.5 * (u - v) * 0.8;
            return raster::shade(shell, std::round(f / 0.08) * 0.08);
        });
    return image;
}
