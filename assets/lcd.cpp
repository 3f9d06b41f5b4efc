// SPDX-License-Identifier: MIT
#include "lcd.h"

#include "layout.h"
#include "raster.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace {

using Rows = std::initializer_list<std::string_view>;

// Meal, light, game, medicine, toilet, status, discipline; then attention. Icon 6's last
// two rows lie under the front's frame, so it keeps them empty.
// clang-format off
const std::array<Rows, 8> kIconRows{{
    {"...........",
     ".#.#.#...#.",
     ".#.#.#..##.",
     ".#.#.#..###",
     ".#.#.#..###",
     ".#####..###",
     "..###...###",
     "...#....##.",
     "...#.....#.",
     "...#.....#.",
     "...#.....#.",
     "...#.....#.",
     "..........."},
    {"......#......",
     ".#.........#.",
     "....#####....",
     "...#.....#...",
     "..#..##...#..",
     "#.#.#.....#.#",
     "..#.......#..",
     "...#.....#...",
     "....#...#....",
     "....#####....",
     "....#####....",
     ".....###.....",
     "............."},
    {"...............",
     "...............",
     "..###########..",
     ".#...........#.",
     "#...#.....#...#",
     "#..###...#.#..#",
     "#...#.....#...#",
     "#.............#",
     "#....#####....#",
     "#...#.....#...#",
     ".###.......###.",
     "...............",
     "..............."},
    {"..............",
     ".....####.....",
     ".....#..#.....",
     ".############.",
     ".#....##....#.",
     ".#....##....#.",
     ".#..######..#.",
     ".#..######..#.",
     ".#....##....#.",
     ".#....##....#.",
     ".############.",
     "..............",
     ".............."},
    {"......###.......",
     ".....#...#......",
     ".....#.#.#......",
     ".....#...###....",
     ".....#...##.....",
     "......#.#.......",
     "..#..#...####...",
     "..##.#.......#..",
     "..#.#.........#.",
     "...#..........#.",
     "....#........#..",
     ".....########...",
     "................"},
    {"........#........",
     "..#############..",
     "..#.....#.....#..",
     ".#.#....#....#.#.",
     ".#.#....#....#.#.",
     "#...#...#...#...#",
     "#####...#...#####",
     "........#........",
     "........#........",
     "........#........",
     ".....#######.....",
     ".................",
     "................."},
    {".................",
     "..#############..",
     ".#.............#.",
     ".#....#...#....#.",
     ".#....#...#....#.",
     ".#....#...#....#.",
     ".#.............#.",
     ".#....#...#....#.",
     "..###########.##.",
     "............#.#..",
     ".............##..",
     ".................",
     "................."},
    {".......#.......",
     "......#.#......",
     ".....#...#.....",
     ".....#.#.#.....",
     "....#..#..#....",
     "...#...#...#...",
     "...#.......#...",
     "..#....#....#..",
     ".#...........#.",
     "###############"},
}};
// clang-format on

} // namespace

// Only the size of layout::kScreen counts here: coordinates start at the picture's own corner, and
// the place in the window is chosen when the picture is drawn there. The edges overlap at the
// corners, so the order of the fills decides which shade a corner keeps.
QImage lcdScreen()
{
    const QSize size = layout::kScreen.size();
    QImage screen = raster::blank(size, kLcdGrey);
    // A shadow along the top and left where the glass meets the frame, and dotted rules that
    // part the icon rows from the character's stage.
    raster::fillRect(screen, QRect(0, 0, size.width(), 1), raster::shade(kLcdGrey, 0.62));
    // Lighter than the row above, so the shadow fades downwards: red 174 becomes 108 in row 0 and
    // 143 in row 1.
    raster::fillRect(screen, QRect(0, 1, size.width(), 1), raster::shade(kLcdGrey, 0.82));
    // Painted after both rows, so the left column owns their first pixels: the corner (0, 0) ends
    // at factor 0.72, not 0.62.
    raster::fillRect(screen, QRect(0, 0, 1, size.height()), raster::shade(kLcdGrey, 0.72));
    raster::fillRect(screen, QRect(size.width() - 1, 0, 1, size.height()), raster::shade(kLcdGrey, 0.9));
    // Starting at 3 and stopping before width - 3 keeps three columns free at either side; the
    // step of 2 leaves one grey pixel between dots.
    for (int x = 3; x < size.width() - 3; x += 2) {
        // Both rules sit at fixed rows counted from the screen's top. A change to the screen's
        // height or to the icon places does not move them.
        raster::plot(screen, x, 17, raster::shade(kLcdGrey, 0.84));
        raster::plot(screen, x, 51, raster::shade(kLcdGrey, 0.84));
    }
    return screen;
}

// The index selects the rows here and the expected size in layout::kIcons, so both tables must
// keep the same order.
QImage lcdIcon(int index)
{
    // The check comes before either table is read, and the cast keeps the comparison signed: -1
    // and 8 both throw.
    if (index < 0 || index >= int(kIconRows.size()))
        throw std::out_of_range("no such icon");
    // Both symbols map to opaque colours, so an icon drawn over the screen replaces the grey
    // beneath it as well as adding ink.
    const QImage drawn = raster::fromRows(kIconRows[index], {{'#', kLcdInk}, {'.', kLcdGrey}});
    // The width comes from the longest row and the height from the number of rows, so icon 0 must
    // be listed as 11 x 13. Redrawing an icon at another size needs the layout changed with it.
    if (drawn.size() != layout::kIcons[index].size)
        throw std::logic_error("icon drawn at the wrong size");
    return drawn;
}
