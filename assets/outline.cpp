#include "outline.h"

#include "layout.h"

namespace outline {

namespace {

bool inEllipseAt(double x, double y, int left, int top, int right, int bottom)
{
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double dx = (x - (left + rx)) / rx;
    const double dy = (y - (top + ry)) / ry;
    return dx * dx + dy * dy < 1.0;
}

} // namespace

bool inEllipse(int x, int y, int left, int top, int right, int bottom)
{
    return inEllipseAt(x + 0.5, y + 0.5, left, top, right, bottom);
}

bool inDevice(double x, double y)
{
    const bool egg = (y < 120 && inEllipseAt(x, y, 5, 30, 142, 220)) || inEllipseAt(x, y, 5, 60, 142, 194);
    const bool loop = inEllipseAt(x, y, 63, 24, 84, 40);
    return (egg || loop) && !inEllipseAt(x, y, 69, 29, 79, 34);
}

bool inWindow(int x, int y)
{
    if (x < 0 || y < 0 || x >= layout::kWindowWidth || y >= layout::kWindowHeight)
        return false;
    return inDevice(x + 0.5, y + 0.5);
}

} // namespace outline
