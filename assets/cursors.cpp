// SPDX-License-Identifier: MIT
#include "cursors.h"

#include "raster.h"

#include <cstdlib>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

QImage onCursorSheet(const QImage& drawing)
{
    QImage sheet = raster::blank(QSize(32, 32));
    raster::drawOver(sheet, drawing, QPoint(0, 0));
    return sheet;
}

} // namespace

QImage handCursor()
{
    // clang-format off
    return onCursorSheet(raster::fromRows(
        {"...XX..........",
         "..XooX.........",
         "..XooX.........",
         "..XooX.........",
         "..XooX.........",
         "..XooXXX.......",
         "..XooXooXXX....",
         "..XooXooXooXX..",
         "..XooXooXooXoX.",
         "XXXooooooooXooX",
         "XooXooooooooooX",
         "XoooXoooooooooX",
         ".XooooooooooooX",
         ".XooooooooooooX",
         "..XoooooooooooX",
         "..XooooooooooX.",
         "...XoooooooooX.",
         "...XoooooooooX.",
         "....XoooooooX..",
         "....XoooooooX..",
         "....XoooooooX..",
         "....XoooooooX..",
         "....XXXXXXXXX.."},
        {{'X', kBlack}, {'o', kWhite}}));
    // clang-format on
}

QImage penCursor()
{
    // Along the diagonal the pen is three pixels thick, tapering to its point at (0, 0);
    // a white line runs round it. Its blunt end lies 40 steps along, so that with the white
    // line it reaches column and row 22.
    auto black = [](int x, int y) {
        if (x < 0 || y < 0)
            return false;
        const int along = x + y;
        const int across = std::abs(x - y);
        const int half = along < 2 ? 0 : along < 5 ? 1 : 2;
        return along <= 40 && across <= half;
    };
    QImage image = raster::blank(QSize(32, 32));
    raster::paintWhere(
        image,
        [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (black(x + dx, y + dy))
                        return true;
            return false;
        },
        [&](int x, int y) { return black(x, y) ? kBlack : kWhite; });
    return image;
}
