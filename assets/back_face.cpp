// SPDX-License-Identifier: MIT
#include "faces.h"

#include "casing_paint.h"
#include "layout.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {

// The battery cover: a rounded panel with a recessed seam and finger grooves.
constexpr QRect kCover{44, 108, 60, 52};
constexpr double kCoverRadius = 9.0;
// The positions here are in the casing's coordinates, not the picture's; backFace adds kBackAt to
// a pixel before testing it against them.
constexpr QRect kLabel{42, 84, 64, 14};
constexpr QPoint kScrews[] = {{73, 50}, {73, 103}};
constexpr QPoint kGrilleCentre{98, 66};

// Distance from the pixel's centre to the rounded edge, negative inside. The centre is clamped to
// the box shrunk by radius, so the box must be at least twice the radius each way. On the cover,
// (44, 130) gives 8.5 - 9 = -0.5; further in than the radius, the result stays at -9.
double roundRectDistance(int x, int y, QRect box, double radius)
{
    const double cx = std::clamp(x + 0.5, box.left() + radius, box.right() + 1 - radius);
    const double cy = std::clamp(y + 0.5, box.top() + radius, box.bottom() + 1 - radius);
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius;
}

bool cover(QRgb colour, int x, int y, QRgb& out)
{
    const double d = roundRectDistance(x, y, kCover, kCoverRadius);
    if (d >= 0.0)
        return false;
    // Splits the cover along the diagonal through its centre, x + y = 206, into a lit and a shaded
    // side.
    const bool upperLeft = x + y < kCover.center().x() + kCover.center().y();
    // From the edge inwards: a dark seam one pixel wide, a bevel of one pixel, then the surface.
    // The grooves are dark rows at 140, 143, 146, 149 and 152, each with a light row just below
    // it.
    if (d > -1.0)
        out = raster::shade(colour, upperLeft ? 0.45 : 0.55);
    else if (d > -2.0)
        out = raster::shade(colour, upperLeft ? 1.25 : 0.8);
    else if (y >= 140 && y <= 154 && (y - 140) % 3 == 0 && x >= 60 && x <= 87)
        out = raster::shade(colour, 0.6);
    else if (y >= 140 && y <= 154 && (y - 140) % 3 == 1 && x >= 60 && x <= 87)
        out = raster::shade(colour, 1.2);
    else
        out = raster::shade(colour, casing_paint::light(x, y, true) * 0.96);
    return true;
}

// An arrow on the cover that points the way it slides open.
bool arrow(int x, int y)
{
    const int row = y - 118;
    // Rows 0 to 3 are a shaft three pixels wide; row 4 widens to nine, and the head then narrows
    // to one pixel in row 8, so the arrow points down.
    return row >= 0 && row < 9 && std::abs(x - 73) <= (row < 4 ? 1 : 8 - row);
}

bool screw(int x, int y, QRgb& out)
{
    for (QPoint at : kScrews) {
        const double dx = x + 0.5 - (at.x() + 0.5), dy = y + 0.5 - (at.y() + 0.5);
        const double r = std::hypot(dx, dy);
        if (r >= 3.6)
            continue;
        // A dark rim, then a slot from upper left to lower right, then the head, brighter on its
        // upper left.
        if (r >= 2.6)
            out = qRgb(60, 62, 70);
        else if (std::abs(dx - dy) < 0.8)
            out = qRgb(70, 72, 80);
        else
            out = dx + dy < 0 ? qRgb(232, 232, 238) : qRgb(168, 170, 180);
        return true;
    }
    return false;
}

bool grille(int x, int y)
{
    const int dx = x - kGrilleCentre.x(), dy = y - kGrilleCentre.y();
    // Single-pixel holes at every third column and row within 10 pixels of the centre. The
    // remainder is 0 for negative multiples of 3 as well, so the pattern is even on both sides.
    return dx * dx + dy * dy <= 100 && dx % 3 == 0 && dy % 3 == 0;
}

bool resetRecess(QRgb colour, int x, int y, QRgb& out)
{
    const double cx = layout::kResetAt.x() + layout::kResetSize.width() / 2.0;
    const double cy = layout::kResetAt.y() + layout::kResetSize.height() / 2.0;
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    const double r = std::hypot(dx, dy);
    if (r >= 7.5)
        return false;
    // Dark at the upper left and light at the lower right, the reverse of a raised edge, makes the
    // rim look sunk.
    if (r >= 6.5)
        out = raster::shade(colour, dx + dy < 0 ? 0.45 : 1.25);
    else
        out = raster::shade(colour, 0.3);
    return true;
}

} // namespace

QImage backFace(const ShellScheme& scheme)
{
    const QRgb colour = scheme.lower;
    QImage face = raster::blank(layout::kFaceSize);
    const QPoint at = layout::kBackAt;
    raster::paintWhere(
        face, [&](int fx, int fy) { return casing_paint::covered(fx + at.x(), fy + at.y()); },
        [&](int fx, int fy) {
            const int x = fx + at.x(), y = fy + at.y();
            QRgb out = 0;
            // The first part that claims the pixel wins. These functions set out only when they
            // return true, so it must not be read otherwise.
            if (screw(x, y, out) || resetRecess(colour, x, y, out))
                return out;
            if (cover(colour, x, y, out))
                return arrow(x, y) ? raster::shade(colour, 0.6) : out;
            if (grille(x, y))
                return raster::shade(colour, 0.3);
            if (kLabel.contains(x, y)) {
                const bool edge =
                    x == kLabel.left() || x == kLabel.right() || y == kLabel.top() || y == kLabel.bottom();
                return edge ? raster::shade(scheme.plate, 0.6) : scheme.plate;
            }
            return casing_paint::body(colour, x, y, true);
        });
    const int width = raster::textWidth("ZORPLET 2");
    // The lettering goes on last, because the pass above paints the whole plate.
    raster::text(face, QPoint(kLabel.center().x() + 1 - width / 2, kLabel.top() + 4 - at.y()), "ZORPLET 2",
                 raster::shade(scheme.plate, 0.3));
    return face;
}
