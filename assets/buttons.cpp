// SPDX-License-Identifier: MIT
#include "buttons.h"

#include "raster.h"

#include <cmath>

QImage roundButton(QSize size, QRgb body, bool pressed)
{
    QImage image = raster::blank(size);
    // The width alone gives the radius and the centre for both axes, so size should be square.
    const double radius = size.width() / 2.0;
    const double lightX = pressed ? radius * 0.95 : radius * 0.7;
    const double lightY = pressed ? radius * 0.95 : radius * 0.65;
    raster::paintWhere(
        image, [&](int x, int y) { return std::hypot(x + 0.5 - radius, y + 0.5 - radius) < radius; },
        [&](int x, int y) {
            const double dx = x + 0.5 - radius, dy = y + 0.5 - radius;
            const double r = std::hypot(dx, dy);
            if (r >= radius - 1.0)
                return raster::shade(body, 0.35);
            const double slope = (dx + dy) / (2.0 * radius);
            // The slope runs from about -0.7 at the upper left to 0.7 at the lower right.
            // Released, that shades from about 1.25 down to 0.75; pressed, the sign turns and it
            // rises from about 0.58 to 0.86.
            double f = pressed ? 0.72 + 0.2 * slope : 1.0 - 0.35 * slope;
            if (r >= radius - 2.0)
                f *= pressed ? 0.8 : (slope > 0 ? 0.8 : 1.1);
            const double spot = std::hypot(x + 0.5 - lightX, y + 0.5 - lightY);
            if (spot < radius * 0.2)
                f += pressed ? 0.2 : 0.55;
            else if (spot < radius * 0.4)
                f += pressed ? 0.08 : 0.22;
            // Rounding to steps of 0.05 keeps the shades few: 0.97 becomes 0.95.
            return raster::shade(body, std::round(f / 0.05) * 0.05);
        });
    return image;
}
