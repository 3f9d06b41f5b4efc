// SPDX-License-Identifier: MIT
#include "platform/GifDecoder.h"

#include "platform/PictureLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::gif {

namespace {

constexpr char cutShort[] = "The GIF data is damaged or cut short";
constexpr char damaged[] = "The GIF data is damaged";
// Pixels are bytes: no LZW code size above 8 makes sense.
constexpr unsigned maxCodeSize = 8;

// The bytes of a stream, read from the front; reading past the end is told by `ok`.
struct Reader {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at = 0;
    bool ok = true;

    unsigned byte()
    {
        // Past the end this gives 0 and leaves `at` where it is, so `at` never exceeds `size` and
        // `size - at` cannot wrap.
        if (at >= size) {
            ok = false;
            return 0;
        }
        return bytes[at++];
    }
    unsigned word()
    {
        // The low byte comes first and is read in a statement of its own, which fixes the order of
        // the two reads: 0x40 0x01 gives 320.
        const unsigned low = byte();
        return low | byte() << 8;
    }
    void skip(std::size_t count)
    {
        // Compared with what is left rather than by adding to `at`, so a large count cannot
        // overflow.
        if (count > size - at) {
            ok = false;
            at = size;
        } else {
            at += count;
        }
    }
    // A chain of data sub-blocks up to its empty block, appended to `data` unless that is null.
    bool subBlocks(std::vector<unsigned char>* data)
    {
        for (;;) {
            const unsigned length = byte();
            if (!ok)
                return false;
            if (length == 0)
                return true;
            // A block that claims more bytes than remain fails before anything is copied from it.
            if (length > size - at) {
                ok = false;
                return false;
            }
            if (data)
                data->insert(data->end(), bytes + at, bytes + at + length);
            at += length;
        }
    }
};

// A colour table of the size that the flags byte announces, as 0xFFRRGGBB; none without its flag.
std::vector<std::uint32_t> colourTable(Reader& in, unsigned flags)
{
    std::vector<std::uint32_t> colours;
    if (!(flags & 0x80))
        return colours;
    // The low three bits give the size: 0 means 2 colours, 7 means 256.
    const std::size_t count = std::size_t{2} << (flags & 7);
    colours.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned red = in.byte();
        const unsigned green = in.byte();
        const unsigned blue = in.byte();
        colours.push_back(0xFF000000u | red << 16 | green << 8 | blue);
    }
    return colours;
}

// The colour indices of an image, in the order of the stream's rows, from its LZW data; why not, if the data are
// damaged or end before every pixel has its index.
const char* decompress(const std::vector<unsigned char>& data, unsigned minimumCodeSize,
                       std::vector<unsigned char>& indices)
{
    constexpr unsigned maxCodes = 4096;
    if (minimumCodeSize > maxCodeSize)
        return damaged;
    std::array<std::uint16_t, maxCodes> prefix{};
    std::array<unsigned char, maxCodes> suffix{};
    std::array<unsigned char, maxCodes> first{};
    std::array<unsigned char, maxCodes> stack{};
    const unsigned clear = 1u << minimumCodeSize;
    const unsigned end = clear + 1;
    for (unsigned code = 0; code < clear; ++code) {
        suffix[code] = static_cast<unsigned char>(code);
        first[code] = static_cast<unsigned char>(code);
    }
    unsigned codeSize = minimumCodeSize + 1;
    unsigned next = clear + 2;
    int previous = -1;
    std::size_t filled = 0;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    std::size_t at = 0;
    while (filled < indices.size()) {
        while (bitCount < codeSize && at < data.size()) {
            bits |= std::uint32_t{data[at++]} << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize)
            return cutShort;
        const unsigned code = bits & ((1u << codeSize) - 1);
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return cutShort;
        unsigned depth = 0;
        if (previous < 0) {
            if (code > clear)
                return damaged;
            stack[depth++] = suffix[code];
        } else {
            unsigned walk = code;
            unsigned char head;
            if (code < next) {
                head = first[code];
            } else if (code == next) {
                head = first[previous];
                stack[depth++] = head;
                walk = static_cast<unsigned>(previous);
            } else {
                return damaged;
            }
            while (walk >= clear) {
                stack[depth++] = suffix[walk];
                walk = prefix[walk];
            }
            stack[depth++] = suffix[walk];
            if (next < maxCodes) {
                prefix[next] = static_cast<std::uint16_t>(previous);
                suffix[next] = head;
                first[next] = first[previous];
                ++next;
            }
        }
        // The width grows once the next free code does not fit, also after a clear's first code: with one-bit
        // pixels the first free code (4) already needs three bits.
        if (next >= (1u << codeSize) && codeSize < 12)
            ++codeSize;
        previous = static_cast<int>(code);
        while (depth > 0 && filled < indices.size())
            indices[filled++] = stack[--depth];
    }
    return nullptr;
}

// The place of each row of the stream in the image: interlaced images come in four passes.
std::vector<unsigned> rowOrder(unsigned height, bool interlaced)
{
    std::vector<unsigned> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (unsigned y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // For a height of 10 the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    for (const auto& [start, step] : {std::pair{0u, 8u}, {4u, 8u}, {2u, 4u}, {1u, 2u}})
        for (unsigned y = start; y < height; y += step)
            rows.push_back(y);
    return rows;
}

} // namespace

bool looksLikeGif(const unsigned char* bytes, std::size_t size)
{
    return size >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0);
}

std::string decode(const unsigned char* bytes, std::size_t size, Image& picture)
{
    picture = {};
    Reader in{bytes, size};
    if (!looksLikeGif(bytes, size))
        return "The file is not a GIF picture";
    in.skip(6);
    const unsigned screenWidth = in.word();
    const unsigned screenHeight = in.word();
    const unsigned screenFlags = in.byte();
    in.skip(2);
    if (!in.ok)
        return cutShort;
    if (screenWidth == 0 || screenHeight == 0 || imageTooLarge(screenWidth, screenHeight))
        return "The picture is too large or has no size";
    const std::vector<std::uint32_t> screenColours = colourTable(in, screenFlags);

    // The first image is the picture; the transparent colour comes from the control block before it.
    int transparent = -1;
    bool haveImage = false;
    unsigned left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::vector<unsigned char> indices;
    std::vector<std::uint32_t> colours;
    for (;;) {
        const unsigned record = in.byte();
        if (!in.ok)
            return cutShort;
        if (record == 0x3B)
            break;
        if (record == 0x21) {
            const unsigned label = in.byte();
            const std::size_t blockAt = in.at;
            if (!in.ok)
                return cutShort;
            if (!haveImage && label == 0xF9 && blockAt + 5 <= size && bytes[blockAt] == 4)
                transparent = (bytes[blockAt + 1] & 1) ? bytes[blockAt + 4] : -1;
            if (!in.subBlocks(nullptr))
                return cutShort;
        } else if (record == 0x2C) {
            const unsigned imageLeft = in.word();
            const unsigned imageTop = in.word();
            const unsigned imageWidth = in.word();
            const unsigned imageHeight = in.word();
            const unsigned flags = in.byte();
            if (!in.ok)
                return cutShort;
            // The images after the first are read past, but their LZW code size must be one that pixels can have.
            if (haveImage) {
                colourTable(in, flags);
                const unsigned codeSize = in.byte();
                if (!in.ok)
                    return cutShort;
                if (codeSize > maxCodeSize)
                    return damaged;
                if (!in.subBlocks(nullptr))
                    return cutShort;
                continue;
            }
            if (imageWidth == 0 || imageHeight == 0 || imageTooLarge(imageWidth, imageHeight))
                return ImageTooLarge;
            colours = (flags & 0x80) ? colourTable(in, flags) : screenColours;
            if (colours.empty())
                return "The image has no colour table";
            const unsigned minimumCodeSize = in.byte();
            std::vector<unsigned char> data;
            if (!in.ok || !in.subBlocks(&data))
                return cutShort;
            indices.assign(std::size_t{imageWidth} * imageHeight, 0);
            if (const char* error = decompress(data, minimumCodeSize, indices))
                return error;
            interlaced = (flags & 0x40) != 0;
            left = imageLeft;
            top = imageTop;
            width = imageWidth;
            height = imageHeight;
            haveImage = true;
        } else {
            return damaged;
        }
    }
    if (!haveImage)
        return "The file holds no image";

    // Colour indices need an index for the clear pixels: the transparent one, or one that the colour table leaves
    // free, unless the image covers the whole canvas.
    const bool covered = left == 0 && top == 0 && width >= screenWidth && height >= screenHeight;
    const std::size_t clearIndex = transparent >= 0 ? static_cast<std::size_t>(transparent) : colours.size();
    const bool indexed = covered || clearIndex < 256;
    Image canvas;
    canvas.width = static_cast<int>(screenWidth);
    canvas.height = static_cast<int>(screenHeight);
    const std::size_t canvasSize = std::size_t{screenWidth} * screenHeight;
    if (indexed) {
        canvas.palette.assign(256, 0);
        for (std::size_t index = 0; index < colours.size(); ++index)
            if (static_cast<int>(index) != transparent)
                canvas.palette[index] = colours[index];
        canvas.indices.assign(canvasSize, static_cast<unsigned char>(std::min<std::size_t>(clearIndex, 255)));
    } else {
        canvas.pixels.assign(canvasSize, 0);
    }
    const std::vector<unsigned> rows = rowOrder(height, interlaced);
    for (unsigned row = 0; row < height; ++row) {
        const unsigned y = top + rows[row];
        const unsigned char* raster = indices.data() + std::size_t{row} * width;
        for (unsigned x = 0; x < width; ++x) {
            const int index = raster[x];
            if (y >= screenHeight || left + x >= screenWidth || index == transparent)
                continue;
            if (static_cast<std::size_t>(index) >= colours.size())
                return "A pixel names a colour outside the colour table";
            const std::size_t at = std::size_t{y} * screenWidth + left + x;
            if (indexed)
                canvas.indices[at] = static_cast<unsigned char>(index);
            else
                canvas.pixels[at] = colours[index];
        }
    }
    picture = std::move(canvas);
    return {};
}

} // namespace platform::gif
