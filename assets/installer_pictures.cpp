// SPDX-License-Identifier: MIT
#include "installer_pictures.h"

#include "design_icon.h"
#include "raster.h"
#include "schemes.h"

namespace {

constexpr QRgb kGround = qRgb(255, 246, 196);
constexpr QRgb kRed = qRgb(214, 34, 44);
constexpr QRgb kBlue = qRgb(40, 84, 196);

// Text with a dark shadow one pixel to its lower right.
void shadowedText(QImage& image, QPoint at, std::string_view letters, QRgb colour, int scale)
{
    // The shadow goes first so that the letters cover it; its offset stays one pixel at any scale.
    raster::text(image, at + QPoint(1, 1), letters, raster::shade(colour, 0.5), scale);
    raster::text(image, at, letters, colour, scale);
}

// Left edge that centres something of the given width: 110 in 164 starts at 27. An odd pixel left
// over falls on the right.
int centred(const QImage& image, int width) { return (image.width() - width) / 2; }

// The device in the first shell scheme and the first button scheme, which both pictures share.
QImage designDevice(int height)
{
    const QRgb buttons = kButtonSchemes[0].body;
    return deviceSketch(height, kShellSchemes[0].upper, kShellSchemes[0].plate, buttons);
}

} // namespace

QImage installerSidePicture()
{
    QImage image = raster::blank(QSize(164, 314), kGround);
    shadowedText(image, QPoint(centred(image, raster::textWidth("ZORPLET", 3)), 16), "ZORPLET", kRed, 3);
    shadowedText(image, QPoint(centred(image, raster::textWidth("2", 5)), 46), "2", kBlue, 5);

    const QImage device = designDevice(150);
    // The shadow on the ground has to be painted before the device, which then stands over its
    // upper part.
    raster::fillEllipse(image, QRect(centred(image, 110), 234, 110, 14), raster::shade(kGround, 0.85));
    raster::drawOver(image, device, QPoint(centred(image, device.width()), 92));

    constexpr int gap = 3;
    // Drawn only to learn how wide a sketch of this height is; its colours do not matter.
    const QImage sample = deviceSketch(28, 0, 0, 0);
    // The last sketch has no gap after it, so one gap is taken off: six sketches of width w take
    // 6w + 15.
    const int rowWidth = int(kShellSchemes.size()) * (sample.width() + gap) - gap;
    int left = centred(image, rowWidth);
    for (const ShellScheme& shell : kShellSchemes) {
        raster::drawOver(image, deviceSketch(28, shell.upper, shell.plate, kButtonSchemes[0].body), QPoint(left, 268));
        left += sample.width() + gap;
    }
    return image;
}

QImage installerHeaderPicture()
{
    QImage image = raster::blank(QSize(150, 57), qRgb(255, 255, 255));
    raster::drawOver(image, designDevice(49), QPoint(4, 4));
    shadowedText(image, QPoint(50, 15), "ZORPLET", kRed, 2);
    // The measured text ends in a space, which keeps the digit a letter's room away from the name.
    shadowedText(image, QPoint(50 + raster::textWidth("ZORPLET ", 2), 15), "2", kBlue, 2);
    return image;
}
