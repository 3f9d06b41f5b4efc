// SPDX-License-Identifier: MIT
#include "design_icon.h"

#include "casing_paint.h"
#include "layout.h"
#include "lcd.h"
#include "outline.h"
#include "raster.h"

#include <array>
#include <cmath>

namespace {

// Maps sketch pixels to window pixels: the device's rows fill the sketch's height.
struct Sketch {
    // Sketch pixels per window pixel. It must stay declared before left, whose initial value
    // divides by it.
    double scale;
    // The window column of the sketch's left edge, half a sketch pixel outside the egg.
    double left;

    explicit Sketch(int height)
        : scale(height / double(outline::kDeviceHeight))
        , left(EggTop.left - 0.5 / scale)
    {
    }
    // Adding 0.5 samples the middle of the sketch pixel.
    QPointF toWindow(int x, int y) const { return {left + (x + 0.5) / scale, outline::kDeviceTop + (y + 0.5) / scale}; }
    bool inShell(int x, int y) const
    {
        const QPointF w = toWindow(x, y);
        return outline::inDevice(w.x(), w.y());
    }
};

} // namespace

QImage deviceSketch(int height, QRgb shell, QRgb frame, QRgb buttons)
{
    const Sketch sketch(height);
    // The extra column leaves room for the half-pixel margin that left adds.
    QImage image = raster::blank(QSize(int(std::ceil(outline::kDeviceWidth * sketch.scale)) + 1, height));
    const QRectF screen(layout::kScreen);
    raster::paintWhere(
        image, [&](int x, int y) { return sketch.inShell(x, y); },
        [&](int x, int y) {
            // The outline is tested first, so it stays unbroken whatever lies beneath. After it
            // come screen, frame, buttons and ring, each hiding those that follow.
            if (!sketch.inShell(x - 1, y) || !sketch.inShell(x + 1, y) || !sketch.inShell(x, y - 1)
                || !sketch.inShell(x, y + 1))
                return raster::shade(shell, 0.4);
            const QPointF w = sketch.toWindow(x, y);
            if (screen.contains(w))
                return kLcdGrey;
            // Widths here are in window pixels. Small sketches get a narrower frame and smaller
            // buttons, so that these do not run together.
            const double frameWidth = height >= 32 ? 7.0 : 4.0;
            if (screen.adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth).contains(w))
                return frame;
            for (QPoint at : layout::kButtonsAt)
                if (std::hypot(w.x() - at.x() - 8.0, w.y() - at.y() - 8.0) < (height >= 32 ? 10.0 : 7.5))
                    return buttons;
            if (w.y() < outline::kRingBottom)
                return casing_paint::kRingMetal;
            // Runs from negative at the upper left to positive at the lower right, and is 0 at
            // (73, 110), where the shell keeps its plain colour.
            const double diagonal = (w.x() - 73.0) / outline::kDeviceWidth + (w.y() - 110.0) / outline::kDeviceHeight;
            return raster::shade(shell, diagonal < -0.35 ? 1.3 : diagonal > 0.3 ? 0.72 : 1.0);
        });
    return image;
}

namespace {

constexpr int kDesignSize = 32;

QImage drawnIcon(int size)
{
    QImage icon = raster::blank(QSize(size, size));
    const QImage sketch = deviceSketch(size, qRgb(218, 30, 40), qRgb(250, 210, 40), qRgb(250, 210, 40));
    // The sketch fills the height, so only its width needs centring. With 5 spare columns, 2 go to
    // the left and 3 to the right.
    raster::drawOver(icon, sketch, QPoint((size - sketch.width()) / 2, 0));
    return icon;
}

} // namespace

QImage designIcon() { return drawnIcon(kDesignSize); }

QImage designIconAt(int size)
{
    // Size 64 doubles each pixel of the 32-pixel icon, and the fast transformation adds no blended
    // colours; 48 is no multiple and is drawn anew.
    if (size % kDesignSize == 0)
        return designIcon().scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return drawnIcon(size);
}

QImage inSixteenColours(const QImage& picture)
{
    static constexpr std::array<QRgb, 16> kWindowsColours{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // The conversion makes setPixel take a colour; in a palette format it would take an index. The
    // caller's picture stays unchanged.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = out.pixel(x, y);
            // Pixels less than half opaque keep their value, alpha included. All others end up
            // fully opaque, as the palette's colours are.
            if (qAlpha(pixel) < 128)
                continue;
            QRgb best = kWindowsColours[0];
            int bestDistance = 1 << 30;
            for (QRgb candidate : kWindowsColours) {
                const int dr = qRed(pixel) - qRed(candidate), dg = qGreen(pixel) - qGreen(candidate),
                          db = qBlue(pixel) - qBlue(candidate);
                // Green differences weigh most and blue least. The shell's (218, 30, 40) is 10907
                // away from (255, 0, 0) but 31100 from (128, 0, 0), so it turns bright red. The
                // largest possible distance, 585225, is far below the starting value.
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                // On a tie the earlier palette entry stays.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            out.setPixel(x, y, best);
        }
    return out;
}
