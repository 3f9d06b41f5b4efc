// SPDX-License-Identifier: MIT
#include "platform/Backend.h"
#include "platform/win32/picture/CursorData.h"

#include <vector>

namespace platform {

// A monochrome cursor of Windows' own from its two planes, rows of whole 16-bit words, the leftmost pixel in the
// top bit: the AND plane keeps the screen where set, the XOR plane paints white (or inverts the kept screen).
std::shared_ptr<const Cursor::Data> backend::nativeCursor(const CursorShape& shape)
{
    const std::size_t rowBytes = (static_cast<std::size_t>(shape.width) + 15) / 16 * 2;
    std::vector<BYTE> andPlane(rowBytes * shape.height), xorPlane(rowBytes * shape.height);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            const std::size_t at = y * rowBytes + x / 8;
            const auto bit = static_cast<BYTE>(0x80 >> (x % 8));
            if (shape.keeps(x, y))
                andPlane[at] |= bit;
            if (shape.isWhite(x, y))
                xorPlane[at] |= bit;
        }
    HCURSOR cursor = CreateCursor(GetModuleHandleW(nullptr), shape.hotX, shape.hotY, shape.width, shape.height,
                                  andPlane.data(), xorPlane.data());
    return cursor ? std::make_shared<const Cursor::Data>(cursor) : nullptr;
}

} // namespace platform
