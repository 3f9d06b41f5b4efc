// SPDX-License-Identifier: MIT
#include "raster.h"

#include "outline.h"
#include "pixel_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

// Paints into 32-bit images pixel by pixel, with shapes free to hang over an edge. Ellipses,
// lines, overlays and downward text go through plot, which drops points outside the image;
// rectangles are clipped once beforehand, and upright text is built from them. shade darkens by
// itself and hands lightening to mix.
QImage blank(QSize size, QRgb fill)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QRgb shade(QRgb colour, double factor)
{
    if (factor <= 1.0) {
        auto scale = [factor](int channel) { return std::clamp(int(std::lround(channel * factor)), 0, 255); };
        return qRgb(scale(qRed(colour)), scale(qGreen(colour)), scale(qBlue(colour)));
    }
    // The part above 1 is the share of the way to white: 1.25 turns a channel of 100 into 139, and
    // 2 or more gives white.
    return mix(colour, qRgb(255, 255, 255), std::min(factor - 1.0, 1.0));
}

// t = 0 gives a and t = 1 gives b. Values beyond these run past the two colours and are clamped
// per channel; the result is opaque whatever alpha came in.
QRgb mix(QRgb a, QRgb b, double t)
{
    auto blend = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return qRgb(blend(qRed(a), qRed(b)), blend(qGreen(a), qGreen(b)), blend(qBlue(a), qBlue(b)));
}

void plot(QImage& image, int x, int y, QRgb colour)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, colour);
}

void fillRect(QImage& image, QRect rect, QRgb colour)
{
    // QRect's bottom and right are the last pixels inside, hence the <= below. With no overlap the
    // intersection is empty and neither loop runs.
    const QRect clipped = rect & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            image.setPixel(x, y, colour);
}

void fillEllipse(QImage& image, QRect box, QRgb colour)
{
    // The box's last column and row are inclusive here, but inEllipse takes exclusive ends, so 1
    // is added to each.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (outline::inEllipse(x, y, box.left(), box.top(), box.right() + 1, box.bottom() + 1))
                plot(image, x, y, colour);
}

// Bresenham's line in whole numbers, for any direction and with both ends painted. From (0, 0) to
// (4, 2) it paints (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
void line(QImage& image, QPoint from, QPoint to, QRgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    // Kept negative so that one error term can serve both axes.
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        plot(image, p.x(), p.y(), colour);
        // Tested after painting, so a line whose ends coincide still gives one pixel.
        if (p == to)
            break;
        // Taken once before both tests, so the x step cannot sway the y step; when both pass, the
        // move is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

void drawOver(QImage& target, const QImage& source, QPoint at)
{
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            // No blending: a pixel of alpha 128 or more replaces the target at full opacity, and a
            // fainter one leaves it untouched.
            if (qAlpha(pixel) >= 128)
                plot(target, at.x() + x, at.y() + y, pixel | 0xff000000);
        }
}

QImage fromRows(std::initializer_list<std::string_view> rows, std::initializer_list<std::pair<char, QRgb>> key)
{
    int width = 0;
    // The widest row sets the width; a shorter row stays clear at its right end.
    for (auto row : rows)
        width = std::max(width, int(row.size()));
    QImage image = blank(QSize(width, int(rows.size())));
    int y = 0;
    for (auto row : rows) {
        for (int x = 0; x < int(row.size()); ++x)
            for (const auto& [symbol, colour] : key)
                if (symbol == row[x])
                    image.setPixel(x, y, colour);
        ++y;
    }
    return image;
}

int textWidth(std::string_view letters, int scale)
{
    // Each letter takes its width plus one column, less the gap after the last: three letters at
    // scale 2 give 3 * 11 - 1 = 32. Without the empty case the result would be -1.
    return letters.empty() ? 0 : int(letters.size()) * (pixel_font::kWidth * scale + 1) - 1;
}

void text(QImage& image, QPoint at, std::string_view letters, QRgb colour, int scale)
{
    int left = at.x();
    for (char letter : letters) {
        // An unknown letter throws here, after the letters before it have been painted.
        const auto& shape = pixel_font::glyph(letter);
        for (int gy = 0; gy < pixel_font::kHeight; ++gy)
            for (int gx = 0; gx < pixel_font::kWidth; ++gx)
                if (shape[gy][gx] == '#')
                    fillRect(image, QRect(left + gx * scale, at.y() + gy * scale, scale, scale), colour);
        left += pixel_font::kWidth * scale + 1;
    }
}

void textDown(QImage& image, QPoint at, std::string_view letters, QRgb colour)
{
    int top = at.y();
    for (char letter : letters) {
        // The turn sends glyph rows to columns from the right: row 0 lands at at.x() + 6 and row 6
        // at at.x(), while glyph columns run downwards.
        const auto& shape = pixel_font::glyph(letter);
        for (int gy = 0; gy < pixel_font::kHeight; ++gy)
            for (int gx = 0; gx < pixel_font::kWidth; ++gx)
                if (shape[gy][gx] == '#')
                    plot(image, at.x() + pixel_font::kHeight - 1 - gy, top + gx, colour);
        top += pixel_font::kWidth + 1;
    }
}

} // namespace raster
