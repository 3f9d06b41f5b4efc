// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <initializer_list>
#include <string_view>
#include <utility>

// A small paint kit over 32-bit ARGB images: pixels are either opaque or clear,
// so every picture maps straight onto an indexed palette with one transparent entry.
namespace raster {

inline constexpr QRgb kClear = 0x00000000;

QImage blank(QSize size, QRgb fill = kClear);

// Scales a colour towards black (factor < 1) or towards white (factor > 1).
QRgb shade(QRgb colour, double factor);
QRgb mix(QRgb a, QRgb b, double t);

void plot(QImage& image, int x, int y, QRgb colour);
void fillRect(QImage& image, QRect rect, QRgb colour);
void fillEllipse(QImage& image, QRect box, QRgb colour);
void line(QImage& image, QPoint from, QPoint to, QRgb colour);
void drawOver(QImage& target, const QImage& source, QPoint at);

// Calls paint(x, y) for every pixel that pass(x, y) accepts.
template <typename Pass, typename Paint>
void paintWhere(QImage& image, Pass pass, Paint paint)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pass(x, y))
                image.setPixel(x, y, paint(x, y));
}

// Builds a picture from rows of characters, each character looked up in the key;
// characters that are not in the key are clear.
QImage fromRows(std::initializer_list<std::string_view> rows, std::initializer_list<std::pair<char, QRgb>> key);

// Writes text in the 5 x 7 pixel font, each font pixel scale x scale, one column between letters.
void text(QImage& image, QPoint at, std::string_view letters, QRgb colour, int scale = 1);
int textWidth(std::string_view letters, int scale = 1);
// The same text running downwards, its letters turned a quarter clockwise.
void textDown(QImage& image, QPoint at, std::string_view letters, QRgb colour);

} // namespace raster
