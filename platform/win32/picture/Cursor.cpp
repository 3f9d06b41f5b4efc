// SPDX-License-Identifier: MIT
#include "platform/Cursor.h"

#include "platform/Fatal.h"
#include "platform/win32/picture/CursorData.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Builds a Cursor from the bytes of a cursor file: the little-endian readers fetch the fields,
// LoadCursor checks them and repacks the first image for Windows. The readers test no bounds
// themselves and leave that to the caller.
std::uint16_t word(const unsigned char* bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }
std::uint32_t dword(const unsigned char* bytes, std::size_t at)
{
    return word(bytes, at) | static_cast<std::uint32_t>(word(bytes, at + 2)) << 16;
}

} // namespace

// The file's first image is checked as the other backend checks it, then handed to Windows' own reader of cursor
// resources: the hot spot followed by the image.
Cursor LoadCursor(const std::string& path, const unsigned char* bytes, std::size_t size)
{
    // 22 bytes are the 6-byte file header and one 16-byte directory entry; type 2 marks a cursor.
    if (size < 22 || word(bytes, 2) != 2 || word(bytes, 4) < 1)
        Fatal("Cannot load the cursor \"" + path + "\": not a cursor file.");
    // The directory has one byte for each dimension, so 0 stands for 256.
    const int width = bytes[6] ? bytes[6] : 256;
    const int height = bytes[7] ? bytes[7] : 256;
    const std::uint16_t hotX = word(bytes, 10);
    const std::uint16_t hotY = word(bytes, 12);
    const std::size_t length = dword(bytes, 14);
    const std::size_t header = dword(bytes, 18);
    if (size < header + 40 || word(bytes, header + 14) != 1)
        Fatal("Cannot load the cursor \"" + path + "\": only monochrome cursors are supported.");
    // Rows are padded to 32 bits: a width of 32 takes 4 bytes, 33 takes 8.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t palette = header + dword(bytes, header);
    // Two 4-byte colours, then two one-bit masks of `height` rows: 32 by 32 gives 8 + 2 * 4 * 32 =
    // 264 bytes.
    const std::size_t imageEnd = palette + 2 * 4 + 2 * rowBytes * height;
    if (size < imageEnd || length > size - header)
        Fatal("Cannot load the cursor \"" + path + "\": the file is truncated.");

    std::vector<BYTE> resource(4);
    std::memcpy(resource.data(), &hotX, 2);
    std::memcpy(resource.data() + 2, &hotY, 2);
    // The copy ends at the computed end; the directory's length is only checked.
    resource.insert(resource.end(), bytes + header, bytes + imageEnd);
    HCURSOR cursor = reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(
        resource.data(), static_cast<DWORD>(resource.size()), FALSE, 0x00030000, width, height, LR_DEFAULTCOLOR));
    if (!cursor)
        Fatal("Cannot load the cursor \"" + path + "\": not a cursor file.");
    return Cursor(std::make_shared<const Cursor::Data>(cursor));
}

} // namespace platform
