// SPDX-License-Identifier: MIT
#include "ico_writer.h"

#include "bytes.h"
#include "file_modes.h"
#include "palette.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

// A BITMAPINFOHEADER of double height, the palette, the colour rows and the AND mask rows,
// both bottom row first.
Bytes bitmap(const IndexedImage& image, int bitsPerPixel)
{
    const int colourRow = bitmapRowBytes(image.width, bitsPerPixel);
    const int maskRow = bitmapRowBytes(image.width, 1);
    // The palette is written with every entry the depth allows, 16 at 4 bits, even when the
    // picture has fewer colours.
    const int paletteSize = 1 << bitsPerPixel;
    Bytes out;
    out.u32(40);
    out.u32(image.width);
    // The format counts the colour rows and the mask rows together here, so a picture 32 pixels
    // high says 64.
    out.u32(image.height * 2);
    out.u16(1);
    out.u16(bitsPerPixel);
    out.u32(0);
    out.u32((colourRow + maskRow) * image.height);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    // The colour count in the header is 0, which stands for a full table. Entries past the
    // picture's own colours are therefore filled with black; without them a reader would take the
    // first colour rows for palette.
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb colour = i < int(image.colours.size()) ? image.colours[i] : 0;
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
    // Packs one value per pixel, leftmost pixel in the highest bits. At 4 bits, pixel 3 starts at
    // bit 12, so it lands in byte 1 with shift 8 - 4 - 4 = 0, the low half. The depth must divide
    // 8, and each value must fit in it, or neighbouring pixels would mix.
    auto rows = [&](int bytesPerRow, int bits, auto valueAt) {
        for (int y = image.height - 1; y >= 0; --y) {
            std::vector<unsigned char> row(bytesPerRow, 0);
            for (int x = 0; x < image.width; ++x) {
                const int bit = x * bits;
                row[bit / 8] |=
                    static_cast<unsigned char>(valueAt(size_t(y) * image.width + x) << (8 - bits - bit % 8));
            }
            for (unsigned char byte : row)
                out.u8(byte);
        }
    };
    // A clear pixel has no palette index of its own, so index 0 fills its place and the mask bit
    // tells it apart.
    rows(colourRow, bitsPerPixel, [&](size_t at) { return image.clear[at] ? 0 : image.indices[at]; });
    rows(maskRow, 1, [&](size_t at) { return image.clear[at] ? 1 : 0; });
    return out;
}

// The last two fields are the words whose meaning depends on the file type: planes and bit count
// in an icon, the hot spot in a cursor.
struct Entry {
    IndexedImage image;
    int bitsPerPixel;
    unsigned planesOrHotX;
    unsigned bitCountOrHotY;
};

void writeDirectory(const std::filesystem::path& path, unsigned type, const std::vector<Entry>& entries)
{
    Bytes head;
    head.u16(0);
    head.u16(type);
    head.u16(unsigned(entries.size()));
    Bytes bodies;
    // The bitmaps follow a 6-byte header and 16 bytes per entry, so with two entries the first one
    // starts at 38.
    const size_t firstOffset = 6 + 16 * entries.size();
    for (const Entry& entry : entries) {
        const Bytes body = bitmap(entry.image, entry.bitsPerPixel);
        // The size fields are single bytes, and 0 stands for 256, which is what the mask makes of
        // 256.
        head.u8(entry.image.width & 0xff);
        head.u8(entry.image.height & 0xff);
        head.u8(entry.bitsPerPixel < 8 ? 1u << entry.bitsPerPixel : 0);
        head.u8(0);
        head.u16(entry.planesOrHotX);
        head.u16(entry.bitCountOrHotY);
        head.u32(std::uint32_t(body.size()));
        // The offset is taken before the body is appended; the other way round it would point at
        // the body's end.
        head.u32(std::uint32_t(firstOffset + bodies.size()));
        bodies.append(body);
    }
    std::ofstream file(path, std::ios::binary);
    file << head.data << bodies.data;
    // Flushing brings out a failed write here; a file that could not be opened ends here too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
    makeReadableByAll(path);
}

} // namespace

void writeIcon(const std::filesystem::path& path, const std::vector<IconPicture>& pictures)
{
    std::vector<Entry> entries;
    // The colour limit follows from the depth, so no index outgrows its bits.
    for (const IconPicture& picture : pictures)
        entries.push_back({toIndexed(picture.image, 1 << picture.bitsPerPixel), picture.bitsPerPixel, 1,
                           unsigned(picture.bitsPerPixel)});
    writeDirectory(path, 1, entries);
}

void writeCursor(const std::filesystem::path& path, const QImage& image, QPoint hotSpot)
{
    // The seed fixes black as index 0 and white as index 1, whichever appears first in the
    // picture. Clear pixels, stored as index 0, are thus black under a set mask bit, which leaves
    // the screen unchanged.
    const IndexedImage indexed = toIndexed(image, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    writeDirectory(path, 2, {{indexed, 1, unsigned(hotSpot.x()), unsigned(hotSpot.y())}});
}
