// SPDX-License-Identifier: MIT
#include "platform/CursorDecoder.h"

namespace platform::cur {

namespace {

// Decodes the first image of a monochrome cursor file into one flag per pixel for each of its two
// masks. Little-endian helpers read the headers, whose fields give the places of the palette and
// both masks. Sizes are checked before the pixel loop, and a problem is returned as text, with
// empty text for success.
std::uint16_t word(const unsigned char* bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::uint32_t dword(const unsigned char* bytes, std::size_t at)
{
    return word(bytes, at) | static_cast<std::uint32_t>(word(bytes, at + 2)) << 16;
}

// The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
bool bit(const unsigned char* row, int x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

} // namespace

std::string decodeCursor(const unsigned char* bytes, std::size_t size, CursorShape& shape)
{
    // 22 bytes hold the 6-byte file header and one 16-byte directory entry; type 2 marks a cursor.
    if (size < 22 || word(bytes, 2) != 2 || word(bytes, 4) < 1)
        return "not a cursor file";
    // The size has one byte, so 0 stands for 256.
    const int width = bytes[6] ? bytes[6] : 256;
    const int height = bytes[7] ? bytes[7] : 256;
    const std::size_t header = dword(bytes, 18);
    if (size < header + 40 || word(bytes, header + 14) != 1)
        return "only monochrome cursors are supported";
    // Rows are padded to whole 32-bit units: a width of 32 takes 4 bytes, 33 takes 8.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t palette = header + dword(bytes, header);
    const std::size_t xorRows = palette + 2 * 4;
    const std::size_t andRows = xorRows + rowBytes * height;
    if (size < andRows + rowBytes * height)
        return "the file is truncated";
    // A palette entry counts as white when its three channels average above 127.
    auto isWhite = [&](int index) {
        const unsigned char* entry = bytes + palette + 4 * index;
        return entry[0] + entry[1] + entry[2] > 3 * 127;
    };

    shape = {width, height, word(bytes, 10), word(bytes, 12), {}, {}};
    shape.keepsScreen.resize(static_cast<std::size_t>(width) * height);
    shape.white.resize(shape.keepsScreen.size());
    // Rows are stored bottom up.
    for (int y = 0; y < height; ++y) {
        const std::size_t stored = static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            shape.keepsScreen[at] = bit(bytes + andRows + stored, x);
            shape.white[at] = isWhite(bit(bytes + xorRows + stored, x));
        }
    }
    return {};
}

} // namespace platform::cur
