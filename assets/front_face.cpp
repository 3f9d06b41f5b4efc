// SPDX-License-Identifier: MIT
#include "faces.h"

#include "casing_paint.h"
#include "layout.h"
#include "outline.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the front picture of a shell. frontFace walks over face pixels but does its geometry in
// window pixels, shifted by layout::kFrontAt. For each pixel the first match wins: button socket,
// face plate with the screen's border, the seam between two shell colours, then
// casing_paint::body. The screen's rectangle stays clear, and the lettering goes on last, over the
// finished shell.
constexpr int kPlateBottom = 126;
constexpr int kLogoTop = 128;
constexpr double kSocketRadius = 10.0;
constexpr int kPlateInset = 3;

// Where a two-colour shell changes from its upper to its lower colour: a curve that
// rises towards the sides, just below the face plate.
int splitRow(int x) { return 127 - int((x - outline::kCentreX) * (x - outline::kCentreX) / 260.0); }

bool inRoundRect(int x, int y, QRect box, double radius)
{
    if (!box.contains(x, y))
        return false;
    // Finds the nearest point of the box shrunk by the radius; only at the corners does the
    // distance to it run diagonally, which rounds them. QRect's right and bottom are inclusive,
    // hence the + 1: columns 22 to 125 with radius 10 clamp to 32 to 116. The radius may be at
    // most half of either side, or clamp's bounds would cross.
    const double cx = std::clamp(x + 0.5, box.left() + radius, box.right() + 1 - radius);
    const double cy = std::clamp(y + 0.5, box.top() + radius, box.bottom() + 1 - radius);
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy) < radius;
}

// The face plate: the top of the egg, three pixels in from its edge, down to below the LCD.
bool inPlate(int x, int y)
{
    return outline::inEllipse(x, y, EggTop.left + kPlateInset, EggTop.top + kPlateInset, EggTop.right - kPlateInset,
                              EggTop.bottom - kPlateInset)
        && inRoundRect(x, y, QRect(QPoint(22, 38), QPoint(125, kPlateBottom)), 10.0);
}

bool plateEdge(int x, int y)
{
    return !inPlate(x - 1, y) || !inPlate(x + 1, y) || !inPlate(x, y - 1) || !inPlate(x, y + 1);
}

// Distance in pixels outside the screen's rectangle (0 inside).
int screenDistance(int x, int y)
{
    const QRect s = layout::kScreen;
    const int dx = std::max({s.left() - x, x - s.right(), 0});
    const int dy = std::max({s.top() - y, y - s.bottom(), 0});
    // Taking the larger distance instead of the diagonal one keeps the border's corners square.
    return std::max(dx, dy);
}

QRgb plate(const ShellScheme& scheme, int x, int y)
{
    const int gap = screenDistance(x, y);
    // These two rings come before the plate's edge, so the screen's border stays whole even where
    // it touches that edge.
    if (gap == 1)
        return qRgb(36, 38, 40);
    if (gap == 2)
        return raster::shade(scheme.plate, 0.62);
    if (plateEdge(x, y))
        return raster::shade(scheme.plate, 0.55);
    // Keeps 35 percent of the shell's light around 0.9, so the plate looks flatter than the egg: a
    // light of 1.2 becomes 1.005, rounded to 1.0.
    const double f = 0.9 + (casing_paint::light(x, y, false) - 0.9) * 0.35;
    return raster::shade(scheme.plate, std::round(f / 0.05) * 0.05);
}

// A shallow round socket under each button: shadowed at its upper left, lit at its lower right.
bool socket(const ShellScheme& scheme, int x, int y, QRgb& colour)
{
    for (QPoint at : layout::kButtonsAt) {
        const double dx = x + 0.5 - (at.x() + layout::kButtonSize.width() / 2.0);
        const double dy = y + 0.5 - (at.y() + layout::kButtonSize.height() / 2.0);
        const double r = std::hypot(dx, dy);
        if (r >= kSocketRadius)
            continue;
        // The cosine of the angle to the lower right: 1 there, -1 at the upper left. The 0.001
        // avoids dividing by zero at the centre.
        const double facing = (dx + dy) / (r + 0.001) / std::sqrt(2.0);
        // The floor within 8 pixels is evenly dark; the ring out to 10 runs from 0.32 to 0.92
        // before rounding.
        const double f = r < 8.0 ? 0.35 : 0.62 + 0.3 * facing;
        colour = raster::shade(scheme.lower, std::round(f / 0.08) * 0.08);
        return true;
    }
    return false;
}

} // namespace

QImage frontFace(const ShellScheme& scheme)
{
    QImage face = raster::blank(layout::kFaceSize);
    const QPoint at = layout::kFrontAt;
    raster::paintWhere(
        face,
        [&](int fx, int fy) {
            const int x = fx + at.x(), y = fy + at.y();
            return casing_paint::covered(x, y) && !layout::kScreen.contains(x, y);
        },
        [&](int fx, int fy) {
            const int x = fx + at.x(), y = fy + at.y();
            // Holds a value only once socket has returned true.
            QRgb colour;
            if (socket(scheme, x, y, colour))
                return colour;
            if (inPlate(x, y) || screenDistance(x, y) <= 2)
                return plate(scheme, x, y);
            const bool lower = y >= splitRow(x);
            // A shell of one colour gets no seam, and the seam stops short of the rim so that the
            // dark outline is not broken.
            if (scheme.upper != scheme.lower && y == splitRow(x) && !casing_paint::onRim(x, y))
                return raster::shade(scheme.lower, 0.45);
            return casing_paint::body(lower ? scheme.lower : scheme.upper, x, y, false);
        });
    const int logoWidth = raster::textWidth("ZORPLET 2");
    // The row is a window row and is turned into a face row here; half the text's width is taken
    // off to centre it on column 74.
    raster::text(face, QPoint(74 - logoWidth / 2, kLogoTop - at.y()), "ZORPLET 2", scheme.lettering);
    return face;
}
