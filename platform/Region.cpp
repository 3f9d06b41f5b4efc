// SPDX-License-Identifier: MIT
#include "platform/Region.h"

#include "platform/Form.h"
#include "platform/Journal.h"

#include <QRect>
#include <QRegion>

#include <algorithm>
#include <map>

namespace platform {

namespace {

std::map<HRGN, QRegion>& regions()
{
    static std::map<HRGN, QRegion> table;
    return table;
}

HRGN store(const QRegion& region)
{
    const HRGN handle = newHandle();
    regions()[handle] = region;
    return handle;
}

QString box(int left, int top, int right, int bottom)
{
    return QStringLiteral("%1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
}

QRegion ellipseRegion(int left, int top, int right, int bottom)
{
    // Pixel (x, y) belongs when its centre lies inside the ellipse: (dx / w)^2 + (dy / h)^2 <= 1 with every
    // length doubled, so that the test is exact in integers.
    const long long w = right - left;
    const long long h = bottom - top;
    QRegion region;
    if (w <= 0 || h <= 0)
        return region;
    for (int y = top; y < bottom; ++y) {
        const long long dy = 2LL * y + 1 - (top + bottom);
        int first = right;
        int last = left - 1;
        for (int x = left; x < right; ++x) {
            const long long dx = 2LL * x + 1 - (left + right);
            if (dx * dx * h * h + dy * dy * w * w <= w * w * h * h) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (first <= last)
            region += QRect(first, y, last - first + 1, 1);
    }
    return region;
}

} // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store(ellipseRegion(left, top, right, bottom));
    Journal::write(
        [&] { return QStringLiteral("CreateEllipticRgn %1 = %2").arg(box(left, top, right, bottom)).arg(handle); });
    return handle;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    const HRGN handle = store(QRegion(left, top, right - left, bottom - top));
    Journal::write(
        [&] { return QStringLiteral("CreateRectRgn %1 = %2").arg(box(left, top, right, bottom)).arg(handle); });
    return handle;
}

void CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    Journal::write([&] { return QStringLiteral("CombineRgn %1 %2 %3 %4").arg(dest).arg(src1).arg(src2).arg(mode); });
    auto& table = regions();
    const auto first = table.find(src1);
    const auto second = table.find(src2);
    const auto target = table.find(dest);
    if (first == table.end() || second == table.end() || target == table.end())
        return;
    switch (mode) {
    case RGN_AND:
        target->second = first->second & second->second;
        break;
    case RGN_OR:
        target->second = first->second | second->second;
        break;
    case RGN_XOR:
        target->second = first->second ^ second->second;
        break;
    case RGN_DIFF:
        target->second = first->second - second->second;
        break;
    }
}

QRegion RegionPixels(HRGN region)
{
    const auto found = regions().find(region);
    return found == regions().end() ? QRegion() : found->second;
}

void SetWindowRgn(Handle hWnd, HRGN region, Boolean redraw)
{
    Journal::write([&] { return QStringLiteral("SetWindowRgn %1 %2 %3").arg(hWnd).arg(region).arg(redraw); });
    Form* const form = Form::fromHandle(hWnd);
    const auto found = regions().find(region);
    if (!form || found == regions().end())
        return;
    form->setMask(found->second, redraw != False);
    regions().erase(found);
}

} // namespace platform
