// SPDX-License-Identifier: MIT
#include "about_picture.h"

#include "design_icon.h"
#include "raster.h"

#include <array>
#include <cstdint>

namespace {

constexpr QRgb kGround = qRgb(255, 246, 196);
constexpr QRgb kBand = qRgb(40, 84, 196);
// Covers columns 0 to 10; band() draws a darker edge one pixel wide in column 11.
constexpr int kBandWidth = 11;

struct Device {
    QRgb shell;
    QRgb frame;
    QRgb buttons;
};

// devices() takes these in order, three to a row, so twelve entries fill four rows.
constexpr std::array<Device, 12> kDevices{{
    {qRgb(218, 30, 40), qRgb(250, 210, 40), qRgb(250, 210, 40)},
    {qRgb(34, 52, 132), qRgb(150, 178, 226), qRgb(250, 210, 40)},
    {qRgb(184, 190, 202), qRgb(86, 92, 112), qRgb(44, 44, 50)},
    {qRgb(240, 120, 170), qRgb(255, 236, 244), qRgb(255, 255, 255)},
    {qRgb(238, 238, 232), qRgb(118, 176, 228), qRgb(44, 44, 50)},
    {qRgb(70, 170, 90), qRgb(250, 230, 120), qRgb(250, 210, 40)},
    {qRgb(38, 38, 44), qRgb(150, 152, 164), qRgb(236, 236, 230)},
    {qRgb(245, 140, 40), qRgb(255, 240, 190), qRgb(218, 30, 40)},
    {qRgb(140, 80, 190), qRgb(220, 200, 240), qRgb(250, 210, 40)},
    {qRgb(90, 180, 230), qRgb(255, 255, 255), qRgb(218, 30, 40)},
    {qRgb(250, 220, 60), qRgb(218, 30, 40), qRgb(218, 30, 40)},
    {qRgb(204, 30, 40), qRgb(44, 44, 52), qRgb(236, 236, 230)},
}};

void title(QImage& image)
{
    // The dark copy is drawn first, one pixel further right and down, so that it shows as a shadow
    // behind the red letters. The "2" is done the same way in blue.
    const QRgb red = qRgb(214, 34, 44);
    const QRgb dark = qRgb(110, 16, 20);
    raster::text(image, QPoint(13, 4), "ZORPLET", dark, 2);
    raster::text(image, QPoint(12, 3), "ZORPLET", red, 2);
    raster::text(image, QPoint(90, 4), "2", qRgb(20, 40, 110), 2);
    raster::text(image, QPoint(89, 3), "2", kBand, 2);
}

void band(QImage& image)
{
    raster::fillRect(image, QRect(0, 0, kBandWidth, image.height()), kBand);
    raster::fillRect(image, QRect(kBandWidth, 0, 1, image.height()), qRgb(20, 40, 110));
    raster::textDown(image, QPoint(2, 38), "ZORPLET 2", qRgb(255, 236, 120));
    // Each y is the top of a plus-shaped star, three pixels each way and centred on column 5, the
    // middle of the band. The last one ends at row 124, inside the picture's 131.
    for (int y : {8, 18, 28, 102, 112, 122}) {
        const QRgb star = qRgb(255, 255, 255);
        raster::plot(image, 5, y, star);
        raster::plot(image, 4, y + 1, star);
        raster::plot(image, 5, y + 1, star);
        raster::plot(image, 6, y + 1, star);
        raster::plot(image, 5, y + 2, star);
    }
}

void devices(QImage& image)
{
    for (int i = 0; i < int(kDevices.size()); ++i) {
        // Odd rows move 12 pixels to the right, which staggers the devices. For i = 4, row and
        // column are both 1, so x is 15 + 26 + 12 = 53 and y is 20 + 22 = 42.
        const int row = i / 3, column = i % 3;
        const QPoint at(15 + column * 26 + (row % 2) * 12, 20 + row * 22);
        const Device& d = kDevices[i];
        raster::drawOver(image, deviceSketch(21, d.shell, d.frame, d.buttons), at);
    }
}

void creatures(QImage& image)
{
    // clang-format off
    const QImage chick = raster::fromRows(
        {"....####....",
         "...#yyyy#...",
         "..#yyyyyy#..",
         ".#yywyywyy#.",
         ".#yykyykyy#.",
         "#yyyyooyyyy#",
         "#yyyyyyyyyy#",
         "#yypyyyypyy#",
         ".#yyyyyyyy#.",
         "..########..",
         "...o....o..."},
        {{'#', qRgb(120, 80, 20)}, {'y', qRgb(255, 214, 60)}, {'w', qRgb(255, 255, 255)},
         {'k', qRgb(0, 0, 0)}, {'o', qRgb(240, 120, 30)}, {'p', qRgb(250, 150, 160)}});
    const QImage blob = raster::fromRows(
        {"...######...",
         "..#gggggg#..",
         ".#gggggggg#.",
         "#ggwkggwkgg#",
         "#ggwkggwkgg#",
         "#gggggggggg#",
         "#ggg#gg#ggg#",
         "#gggg##gggg#",
         "#gggggggggg#",
         "#g#gg##gg#g#",
         ".#.##..##.#."},
        {{'#', qRgb(30, 80, 40)}, {'g', qRgb(110, 200, 110)}, {'w', qRgb(255, 255, 255)},
         {'k', qRgb(0, 0, 0)}});
    // clang-format on
    raster::drawOver(image, chick, QPoint(14, 116));
    raster::drawOver(image, blob, QPoint(86, 116));
    // Flipped left to right only, so the white and black of each eye change sides and this one
    // looks the other way.
    raster::drawOver(image, blob.mirrored(true, false), QPoint(87, 24));
}

// Lines of grey "words" of varying length, from a fixed sequence.
void smallPrint(QImage& image, QRect block)
{
    // The fixed seed and the wrapping of unsigned 32-bit arithmetic give the same words on each
    // run, so the picture comes out the same each time.
    std::uint32_t state = 12345;
    auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        // Takes the upper half of the state, since the low bits of such a generator repeat after
        // short cycles.
        return int((state >> 16) % unsigned(range));
    };
    // One row of ink, then two empty ones: a block from 112 to 127 holds six lines.
    for (int y = block.top(); y <= block.bottom(); y += 3) {
        int x = block.left();
        while (x < block.right()) {
            const int word = 2 + next(6);
            // Words are 2 to 7 pixels long with gaps of 2. The last is cut at the block's edge;
            // with right() at 83, ink ends at column 82 at the latest.
            raster::fillRect(image, QRect(x, y, std::min(word, block.right() - x), 1), qRgb(140, 140, 132));
            x += word + 2;
        }
    }
}

} // namespace

QImage aboutPicture()
{
    QImage image = raster::blank(QSize(100, 131), kGround);
    band(image);
    title(image);
    devices(image);
    // The block lies between the chick, placed at column 14, and the blob at column 86.
    smallPrint(image, QRect(QPoint(29, 112), QPoint(83, 127)));
    creatures(image);
    return image;
}
