// SPDX-License-Identifier: MIT
#include "palette.h"

#include <map>
#include <stdexcept>

namespace {

// Turns a picture into palette indices and gives up colour depth only when the palette overflows.
// toIndexed starts afresh for each number of dropped low bits, from 0 to 6, and returns the first
// result that fits. coarsen treats seeds and pixels alike, so a pixel still finds its seed colour
// after bits are dropped.
QRgb coarsen(QRgb colour, int droppedBits)
{
    // Dropping 2 bits gives the mask 0xfc, so 75 becomes 72. The result is opaque, so differing
    // alpha never splits a colour.
    const unsigned keep = (0xffu << droppedBits) & 0xffu;
    return qRgb(qRed(colour) & keep, qGreen(colour) & keep, qBlue(colour) & keep);
}

} // namespace

IndexedImage toIndexed(const QImage& source, int maxColours, const std::vector<QRgb>& seed)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int dropped = 0; dropped <= 6; ++dropped) {
        IndexedImage out;
        out.width = image.width();
        out.height = image.height();
        std::map<QRgb, int> index;
        for (QRgb colour : seed) {
            // A repeated seed keeps its first index in the map but still takes a palette slot, so
            // later seeds stay at their own positions.
            index.emplace(coarsen(colour, dropped), int(out.colours.size()));
            out.colours.push_back(coarsen(colour, dropped));
        }
        bool fits = true;
        for (int y = 0; y < image.height() && fits; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool clear = qAlpha(pixel) < 128;
                out.clear.push_back(clear);
                out.anyClear = out.anyClear || clear;
                if (clear) {
                    // Index 0 is only a filler that keeps one entry per pixel; the clear flag is
                    // what marks the pixel.
                    out.indices.push_back(0);
                    continue;
                }
                const QRgb colour = coarsen(pixel, dropped);
                auto [it, added] = index.emplace(colour, int(out.colours.size()));
                if (added) {
                    // A new colour with the palette full ends this attempt: the break leaves the
                    // row and fits stops the outer loop.
                    if (int(out.colours.size()) == maxColours) {
                        fits = false;
                        break;
                    }
                    out.colours.push_back(colour);
                }
                // An index must fit in a byte, so maxColours may be at most 256.
                out.indices.push_back(static_cast<unsigned char>(it->second));
            }
        if (fits)
            return out;
    }
    throw std::runtime_error("picture has too many colours");
}
