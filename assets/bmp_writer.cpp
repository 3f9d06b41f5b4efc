// SPDX-License-Identifier: MIT
#include "bmp_writer.h"

#include "bytes.h"
#include "file_modes.h"

#include <fstream>
#include <stdexcept>

// Builds the whole file in memory, headers first and then the pixels, and writes it in one go. The
// sizes in the headers are worked out beforehand, so the pixel loop must append exactly row bytes
// for each line.
void writeBmp(const std::filesystem::path& path, const QImage& image)
{
    constexpr int headersSize = 14 + 40;
    const int row = bitmapRowBytes(image.width(), 24);
    const int pixelsSize = row * image.height();
    Bytes out;
    out.u8('B');
    out.u8('M');
    out.u32(headersSize + pixelsSize);
    out.u32(0);
    out.u32(headersSize);
    // BITMAPINFOHEADER: no compression, 72 dots per inch (2835 a metre), every colour used.
    out.u32(40);
    out.u32(image.width());
    out.u32(image.height());
    out.u16(1);
    out.u16(24);
    out.u32(0);
    out.u32(pixelsSize);
    out.u32(2835);
    out.u32(2835);
    out.u32(0);
    out.u32(0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            out.u8(qBlue(colour));
            out.u8(qGreen(colour));
            out.u8(qRed(colour));
        }
        // Fills the row up to a multiple of four bytes: a width of 3 has 9 colour bytes and a row
        // of 12, so three zeros follow.
        for (int pad = image.width() * 3; pad < row; ++pad)
            out.u8(0);
    }
    std::ofstream file(path, std::ios::binary);
    file << out.data;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
    makeReadableByAll(path);
}
