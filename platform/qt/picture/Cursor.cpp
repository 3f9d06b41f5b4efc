// SPDX-License-Identifier: MIT
#include "platform/Backend.h"
#include "platform/qt/picture/CursorData.h"

#include <QBitmap>

#include <vector>

namespace platform {

// A set AND bit keeps the screen (or inverts it under a white XOR bit); a clear one paints the XOR colour.
std::shared_ptr<const Cursor::Data> backend::nativeCursor(const CursorShape& shape)
{
    const std::size_t lineBytes = (static_cast<std::size_t>(shape.width) + 7) / 8;
    std::vector<uchar> black(lineBytes * shape.height), opaque(lineBytes * shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const bool keep = shape.keeps(x, y);
            const bool white = shape.isWhite(x, y);
            const bool paintsBlack = keep ? white : !white;
            const uchar mask = static_cast<uchar>(1u << (x % 8));
            if (paintsBlack)
                black[y * lineBytes + x / 8] |= mask;
            if (!keep)
                opaque[y * lineBytes + x / 8] |= mask;
        }
    }
    const QSize size(shape.width, shape.height);
    return std::make_shared<const Cursor::Data>(
        Cursor::Data{QCursor(QBitmap::fromData(size, black.data(), QImage::Format_MonoLSB),
                             QBitmap::fromData(size, opaque.data(), QImage::Format_MonoLSB), shape.hotX, shape.hotY)});
}

} // namespace platform
