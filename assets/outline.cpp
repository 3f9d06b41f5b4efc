// SPDX-License-Identifier: MIT
#include "outline.h"

#include "layout.h"

namespace outline {

namespace {

// Decides whether a point lies inside an ellipse or inside the device's shape. inDevice walks
// Form1Outline in order and folds each part into a running yes or no; inWindow first rejects
// pixels beyond the window, then asks inDevice. Tests on whole pixels add 0.5 to reach the pixel's
// centre.
bool inEllipseAt(double x, double y, int left, int top, int right, int bottom)
{
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double dx = (x - (left + rx)) / rx;
    const double dy = (y - (top + ry)) / ry;
    // Distances are measured in radii, so the edge is 1.0 and counts as inside. In a box from 0 to
    // 4, pixel 0 gives (0.5 - 2) / 2 = -0.75.
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

bool inEllipse(int x, int y, int left, int top, int right, int bottom)
{
    return inEllipseAt(x + 0.5, y + 0.5, left, top, right, bottom);
}

bool inEllipse(int x, int y, const OutlinePart& part)
{
    return inEllipse(x, y, part.left, part.top, part.right, part.bottom);
}

// The same parts, joined in the same order, as the program's window outline.
bool inDevice(double x, double y)
{
    bool inside = false;
    for (const OutlinePart& part : Form1Outline) {
        // Parts that are not ellipses are boxes that include their left and top edges but not
        // their right and bottom ones.
        const bool inPart = part.kind == OutlinePart::Ellipse
            ? inEllipseAt(x, y, part.left, part.top, part.right, part.bottom)
            : x >= part.left && x < part.right && y >= part.top && y < part.bottom;
        // The first part sets the starting shape whatever its mode. After that order matters: a
        // subtraction cuts only what has been joined before it.
        if (&part == &Form1Outline.front())
            inside = inPart;
        else if (part.mode == platform::RGN_OR)
            inside = inside || inPart;
        else if (part.mode == platform::RGN_DIFF)
            inside = inside && !inPart;
    }
    return inside;
}

bool inWindow(int x, int y)
{
    if (x < 0 || y < 0 || x >= layout::kWindowWidth || y >= layout::kWindowHeight)
        return false;
    return inDevice(x + 0.5, y + 0.5);
}

} // namespace outline
