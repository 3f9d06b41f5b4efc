// SPDX-License-Identifier: MIT
#include "platform/win32/picture/GifStructure.h"

#include <cstring>

namespace platform::win32 {

namespace {

constexpr const char* cutShort = "The GIF data is damaged or cut short";

// The size of a colour table that the flags byte announces, or 0.
std::size_t colourTableBytes(unsigned char flags) { return (flags & 0x80) ? 3u * (2u << (flags & 7)) : 0; }

// Passes over a chain of data sub-blocks ending in a block of size 0; false if the stream ends first.
bool skipSubBlocks(const unsigned char* bytes, std::size_t size, std::size_t& at)
{
    while (at < size) {
        const std::size_t length = bytes[at++];
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

} // namespace

bool looksLikeGif(const unsigned char* bytes, std::size_t size)
{
    return size >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0);
}

std::string gifStructureError(const unsigned char* bytes, std::size_t size)
{
    constexpr std::size_t screenDescriptorEnd = 13;
    if (size < screenDescriptorEnd)
        return cutShort;
    const unsigned width = bytes[6] | bytes[7] << 8;
    const unsigned height = bytes[8] | bytes[9] << 8;
    if (width == 0 || height == 0)
        return "The picture is too large or has no size";
    std::size_t at = screenDescriptorEnd + colourTableBytes(bytes[10]);
    while (at < size) {
        switch (bytes[at]) {
        case 0x21: // an extension: its label, then its sub-blocks
            at += 2;
            if (!skipSubBlocks(bytes, size, at))
                return cutShort;
            break;
        case 0x2C: { // an image: its descriptor, its colour table, the LZW code size and the data
            if (at + 10 > size)
                return cutShort;
            if (!(bytes[10] & 0x80) && !(bytes[at + 9] & 0x80))
                return "The image has no colour table";
            at += 10 + colourTableBytes(bytes[at + 9]) + 1;
            if (at > size || !skipSubBlocks(bytes, size, at))
                return cutShort;
            return {};
        }
        case 0x3B:
            return "The file holds no image";
        default:
            return cutShort;
        }
    }
    return cutShort;
}

} // namespace platform::win32
