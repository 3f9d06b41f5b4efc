// SPDX-License-Identifier: MIT
#include "platform/Region.h"

#include "platform/Form.h"
#include "platform/Journal.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace platform {

namespace {

// A region as it was made: the box of an ellipse or a rectangle until a combination writes pixels into it. The
// pixels of a box are worked out each time they are needed, so that a region kept only as the operand of a
// combination, as most are, costs its box and not its rows for as long as it lives.
struct StoredRegion {
    enum Kind { Ellipse, Rectangle, Pixels };
    Kind kind = Pixels;
    Rect box;           // of an Ellipse or a Rectangle
    PixelRegion pixels; // of a Pixels region
};

std::map<HRGN, StoredRegion>& regions()
{
    static std::map<HRGN, StoredRegion> table;
    return table;
}

HRGN store(StoredRegion region)
{
    const HRGN handle = newHandle();
    regions()[handle] = std::move(region);
    return handle;
}

std::string box(int left, int top, int right, int bottom)
{
    return std::to_string(left) + ' ' + std::to_string(top) + ' ' + std::to_string(right) + ' '
        + std::to_string(bottom);
}

PixelRegion ellipseRegion(int left, int top, int right, int bottom)
{
    // Pixel (x, y) belongs when its centre lies inside the ellipse: (dx / w)^2 + (dy / h)^2 <= 1 with every
    // length doubled, so that the test is exact in integers. A row's pixels inside are one run, as far right of
    // the centre as left of it, and every row holds its middle pixel; so only a row's first pixel is looked for,
    // from where the row above began, as the ends move little from row to row.
    const long long w = right - left;
    const long long h = bottom - top;
    PixelRegion region;
    if (w <= 0 || h <= 0)
        return region;
    region.reserveRows(static_cast<std::size_t>(h));
    const long long middle = (left + right - 1) / 2;
    long long first = middle;
    for (int y = top; y < bottom; ++y) {
        const long long dy = 2LL * y + 1 - (top + bottom);
        const auto inside = [&](long long x) {
            const long long dx = 2 * x + 1 - (left + right);
            return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
        };
        while (first > left && inside(first - 1))
            --first;
        while (first < middle && !inside(first))
            ++first;
        region.addSpan(y, static_cast<int>(first), static_cast<int>(left + right - first));
    }
    return region;
}

// The region's pixels: its own, or those of its box, made in `made`.
const PixelRegion& pixelsOf(const StoredRegion& region, PixelRegion& made)
{
    switch (region.kind) {
    case StoredRegion::Ellipse:
        made = ellipseRegion(region.box.left, region.box.top, region.box.right(), region.box.bottom());
        return made;
    case StoredRegion::Rectangle:
        made = PixelRegion(region.box);
        return made;
    case StoredRegion::Pixels:
        break;
    }
    return region.pixels;
}

} // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store({StoredRegion::Ellipse, {left, top, right - left, bottom - top}, {}});
    Journal::write(
        [&] { return "CreateEllipticRgn " + box(left, top, right, bottom) + " = " + std::to_string(handle); });
    return handle;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store({StoredRegion::Rectangle, {left, top, right - left, bottom - top}, {}});
    Journal::write([&] { return "CreateRectRgn " + box(left, top, right, bottom) + " = " + std::to_string(handle); });
    return handle;
}

void CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    Journal::write([&] {
        return "CombineRgn " + std::to_string(dest) + ' ' + std::to_string(src1) + ' ' + std::to_string(src2) + ' '
            + std::to_string(mode);
    });
    auto& table = regions();
    const auto first = table.find(src1);
    const auto second = table.find(src2);
    const auto target = table.find(dest);
    if (first == table.end() || second == table.end() || target == table.end())
        return;
    PixelRegion madeFirst;
    PixelRegion madeSecond;
    const PixelRegion& a = pixelsOf(first->second, madeFirst);
    const PixelRegion& b = pixelsOf(second->second, madeSecond);
    PixelRegion combined;
    switch (mode) {
    case RGN_AND:
        combined = a.intersected(b);
        break;
    case RGN_OR:
        combined = a.united(b);
        break;
    case RGN_XOR:
        combined = a.exclusiveOr(b);
        break;
    case RGN_DIFF:
        combined = a.subtracted(b);
        break;
    default:
        return;
    }
    target->second = {StoredRegion::Pixels, {}, std::move(combined)};
}

PixelRegion RegionPixels(HRGN region)
{
    const auto found = regions().find(region);
    PixelRegion made;
    return found == regions().end() ? PixelRegion() : pixelsOf(found->second, made);
}

void SetWindowRgn(Handle hWnd, HRGN region, Boolean redraw)
{
    Journal::write([&] {
        return "SetWindowRgn " + std::to_string(hWnd) + ' ' + std::to_string(region) + ' ' + std::to_string(redraw);
    });
    Form* const form = Form::fromHandle(hWnd);
    const auto found = regions().find(region);
    if (!form || found == regions().end())
        return;
    PixelRegion made;
    form->setMask(pixelsOf(found->second, made), redraw != False);
    regions().erase(found);
}

} // namespace platform
