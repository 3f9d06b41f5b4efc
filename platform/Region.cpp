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

// Keeps pixel sets behind handles in one table that the functions here share. CreateEllipticRgn
// and CreateRectRgn work out a set and store it under a new handle, CombineRgn replaces the set of
// an existing handle, and RegionPixels gives out a copy. SetWindowRgn passes the set to a form and
// drops the handle, so a later call with that handle finds nothing.
std::map<HRGN, PixelRegion>& regions()
{
    static std::map<HRGN, PixelRegion> table;
    return table;
}

HRGN store(PixelRegion region)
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
    // the centre as left of it, and every row holds its middle pixel.
    const long long w = right - left;
    const long long h = bottom - top;
    PixelRegion region;
    if (w <= 0 || h <= 0)
        return region;
    region.reserveRows(static_cast<std::size_t>(h));
    // The last column the search below may reach, so that a row never comes out empty: 1 for a box
    // from 0 to 4, 2 for one from 0 to 5.
    const long long middle = (left + right - 1) / 2;
    for (int y = top; y < bottom; ++y) {
        const long long dy = 2LL * y + 1 - (top + bottom);
        const auto inside = [&](long long x) {
            const long long dx = 2 * x + 1 - (left + right);
            return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
        };
        long long first = left;
        while (first < middle && !inside(first))
            ++first;
        // The right end mirrors the left. In the top row of a box from 0 to 4 both ways, x = 0
        // gives 288 > 256 and x = 1 gives 160, so the run is 1 up to 3: pixels 1 and 2.
        region.addSpan(y, static_cast<int>(first), static_cast<int>(left + right - first));
    }
    return region;
}

} // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store(ellipseRegion(left, top, right, bottom));
    Journal::write(
        [&] { return "CreateEllipticRgn " + box(left, top, right, bottom) + " = " + std::to_string(handle); });
    return handle;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store(PixelRegion(Rect{left, top, right - left, bottom - top}));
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
    // The target must already have a handle, as none is made here; an unknown handle leaves the
    // table unchanged.
    if (first == table.end() || second == table.end() || target == table.end())
        return;
    const PixelRegion& a = first->second;
    const PixelRegion& b = second->second;
    // Built apart from the table, since a and b refer to entries in it and the target may be one
    // of them.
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
        // An unknown mode leaves the target's pixels as they were.
        return;
    }
    target->second = std::move(combined);
}

PixelRegion RegionPixels(HRGN region)
{
    const auto found = regions().find(region);
    return found == regions().end() ? PixelRegion() : found->second;
}

void SetWindowRgn(Handle hWnd, HRGN region, Boolean redraw)
{
    Journal::write([&] {
        return "SetWindowRgn " + std::to_string(hWnd) + ' ' + std::to_string(region) + ' ' + std::to_string(redraw);
    });
    Form* const form = Form::fromHandle(hWnd);
    const auto found = regions().find(region);
    // Without a form the region stays in the table, and its handle remains usable.
    if (!form || found == regions().end())
        return;
    form->setMask(found->second, redraw != False);
    // Erased only after setMask, which reads the pixels from this entry.
    regions().erase(found);
}

} // namespace platform
