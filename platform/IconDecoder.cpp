// SPDX-License-Identifier: MIT
#include "platform/IconDecoder.h"

#include <cstdint>
#include <cstring>

namespace platform::ico {

namespace {

// Reads icon files into 32-bit images, all or nothing. decodeBitmaps checks the directory and the
// bounds of each entry, then hands that slice of the file to decodeImage, which validates the
// bitmap header before it touches palette, colours or mask. An empty result at either level means
// the file is not one this code handles.
constexpr std::size_t directoryBytes = 6;
constexpr std::size_t entryBytes = 16;
constexpr std::size_t infoHeaderBytes = 40;
constexpr int largestSide = 256;

std::uint16_t word(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
// The upper half is made unsigned before the shift, which could otherwise run into the sign bit of
// an int.
std::uint32_t dword(const unsigned char* at) { return word(at) | static_cast<std::uint32_t>(word(at + 2)) << 16; }

std::size_t rowBytes(int width, int bitsPerPixel)
{
    // Rows are padded to whole groups of 4 bytes: 32 one-bit pixels take 4 bytes, 33 take 8.
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// One image: its bitmap header, palette, colour rows and mask rows, bottom row first.
std::optional<Image> decodeImage(const unsigned char* at, std::size_t length)
{
    if (length < infoHeaderBytes)
        return {};
    const std::uint32_t headerBytes = dword(at);
    const auto width = static_cast<std::int32_t>(dword(at + 4));
    // The stored height counts colour rows and mask rows together: 64 means an image 32 high.
    const auto doubledHeight = static_cast<std::int32_t>(dword(at + 8));
    const int bitsPerPixel = word(at + 14);
    const std::uint32_t compression = dword(at + 16);
    const std::uint32_t coloursUsed = dword(at + 32);
    if (headerBytes != infoHeaderBytes || word(at + 12) != 1 || compression != 0 || width < 1
        || width > largestSide || doubledHeight < 2 || doubledHeight % 2 != 0 || doubledHeight > 2 * largestSide)
        return {};
    const int height = doubledHeight / 2;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return {};
    // A count of 0 stands for the full palette, 16 colours at 4 bits. Above 8 bits no palette is
    // expected, whatever the count says.
    const std::size_t paletteSize = bitsPerPixel > 8 ? 0 : coloursUsed ? coloursUsed : std::size_t{1} << bitsPerPixel;
    if (paletteSize > std::size_t{1} << (bitsPerPixel > 8 ? 0 : bitsPerPixel))
        return {};
    const std::size_t colourRow = rowBytes(width, bitsPerPixel);
    const std::size_t maskRow = rowBytes(width, 1);
    const std::size_t colourStart = headerBytes + paletteSize * 4;
    const std::size_t maskStart = colourStart + colourRow * height;
    // This one check covers palette, colours and mask, so the loops below read without further
    // bounds checks.
    if (maskStart + maskRow * height > length)
        return {};
    const unsigned char* palette = at + headerBytes;
    const unsigned char* colours = at + colourStart;
    const unsigned char* mask = at + maskStart;

    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    // Whether alpha is used is known only after the last colour row, which is why the mask is
    // applied in a second pass.
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = colours + colourRow * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            if (bitsPerPixel == 32) {
                pixel = dword(row + 4 * x);
                anyAlpha = anyAlpha || (pixel >> 24) != 0;
            } else if (bitsPerPixel == 24) {
                const unsigned char* bgr = row + 3 * x;
                pixel = 0xFF000000u | bgr[2] << 16 | bgr[1] << 8 | bgr[0];
            } else {
                const int bit = x * bitsPerPixel;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12:
                // byte 1, shifted by 0, its low half.
                const int index = row[bit / 8] >> (8 - bitsPerPixel - bit % 8) & ((1 << bitsPerPixel) - 1);
                if (static_cast<std::size_t>(index) >= paletteSize)
                    return {};
                // The fourth byte of a palette entry is dropped and the colour made opaque.
                pixel = 0xFF000000u | (dword(palette + 4 * index) & 0xFFFFFFu);
            }
            image.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = mask + maskRow * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = image.pixels[static_cast<std::size_t>(y) * width + x];
            const bool masked = row[x / 8] >> (7 - x % 8) & 1;
            // Without usable alpha the mask alone decides. With it the mask is ignored, and pixels
            // of zero alpha lose their leftover colour.
            if (bitsPerPixel != 32 || !anyAlpha)
                pixel = masked ? 0 : pixel | 0xFF000000u;
            else if ((pixel >> 24) == 0)
                pixel = 0;
        }
    }
    return image;
}

} // namespace

bool looksLikeIcon(const unsigned char* bytes, std::size_t size)
{
    return size >= 4 && std::memcmp(bytes, "\0\0\1\0", 4) == 0;
}

std::optional<std::vector<Image>> decodeBitmaps(const unsigned char* bytes, std::size_t size)
{
    // The signature needs only 4 bytes, but the count read next ends at byte 6.
    if (!looksLikeIcon(bytes, size) || size < directoryBytes)
        return {};
    const std::size_t count = word(bytes + 4);
    if (count == 0 || size < directoryBytes + count * entryBytes)
        return {};
    std::vector<Image> images;
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char* entry = bytes + directoryBytes + k * entryBytes;
        const std::size_t length = dword(entry + 8);
        const std::size_t offset = dword(entry + 12);
        // The offset is tested first, so the subtraction cannot wrap.
        if (offset > size || length > size - offset)
            return {};
        // A single image that cannot be decoded rejects the whole file, including those already
        // read.
        std::optional<Image> image = decodeImage(bytes + offset, length);
        if (!image)
            return {};
        images.push_back(std::move(*image));
    }
    return images;
}

} // namespace platform::ico
