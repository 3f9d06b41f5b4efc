// SPDX-License-Identifier: MIT
#include "platform/Cursor.h"

#include "platform/Fatal.h"
#include "platform/qt/picture/CursorData.h"

#include <QBitmap>
#include <QtEndian>

#include <vector>

namespace platform {

namespace {

// Turns the bytes of a Windows cursor file into a Qt cursor. LoadCursor takes the first directory
// entry, follows its offset to a 1-bit image and finds the palette, the XOR rows and the AND rows
// one after another behind it. From these it builds the two bitmaps that QCursor combines. The
// small readers check no bounds, so LoadCursor compares the file's size with each part before it
// reads there.
quint16 word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 dword(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right by 5.
bool bit(const QByteArray& bytes, qsizetype rowStart, int x)
{
    return (static_cast<unsigned char>(bytes[rowStart + x / 8]) >> (7 - x % 8)) & 1;
}

} // namespace

Cursor LoadCursor(const std::string& path, const unsigned char* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // 22 bytes are the 6-byte file header and one 16-byte directory entry; type 2 is a cursor,
    // where an icon has 1.
    if (bytes.size() < 22 || word(bytes, 2) != 2 || word(bytes, 4) < 1)
        Fatal("Cannot load the cursor \"" + path + "\": not a cursor file.");

    // The entry has one byte for each side, so 256 is stored as 0.
    const int width = static_cast<unsigned char>(bytes[6]) ? static_cast<unsigned char>(bytes[6]) : 256;
    const int height = static_cast<unsigned char>(bytes[7]) ? static_cast<unsigned char>(bytes[7]) : 256;
    const int hotX = word(bytes, 10);
    const int hotY = word(bytes, 12);
    const qsizetype header = dword(bytes, 18);
    // File rows are padded to 32 bits: a width of 40 takes 8 bytes, not 5.
    const qsizetype rowBytes = ((width + 31) / 32) * 4;
    if (bytes.size() < header + 40 || word(bytes, header + 14) != 1)
        Fatal("Cannot load the cursor \"" + path + "\": only monochrome cursors are supported.");
    const qsizetype palette = header + dword(bytes, header);
    const qsizetype xorRows = palette + 2 * 4;
    const qsizetype andRows = xorRows + rowBytes * height;
    if (bytes.size() < andRows + rowBytes * height)
        Fatal("Cannot load the cursor \"" + path + "\": the file is truncated.");
    // The palette may hold its two colours in either order, so brightness decides: a sum above 381
    // is white.
    auto isWhite = [&](int index) {
        const qsizetype entry = palette + index * 4;
        return static_cast<unsigned char>(bytes[entry]) + static_cast<unsigned char>(bytes[entry + 1])
            + static_cast<unsigned char>(bytes[entry + 2])
            > 3 * 127;
    };

    // Rows are stored bottom up. A set AND bit keeps the screen (or inverts it under a white
    // XOR bit); a clear one paints the XOR colour.
    const qsizetype lineBytes = (width + 7) / 8;
    std::vector<uchar> black(lineBytes * height), opaque(lineBytes * height);
    for (int y = 0; y < height; ++y) {
        const qsizetype stored = static_cast<qsizetype>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const bool keep = bit(bytes, andRows + stored, x);
            const bool white = isWhite(bit(bytes, xorRows + stored, x));
            // QCursor draws black where both bitmaps are set and white where only the mask is; a
            // set bit outside the mask asks for inversion, which Qt defines only on Windows.
            const bool paintsBlack = keep ? white : !white;
            // Format_MonoLSB puts the leftmost pixel in the lowest bit, the reverse of the file's
            // order.
            const uchar mask = static_cast<uchar>(1u << (x % 8));
            if (paintsBlack)
                black[y * lineBytes + x / 8] |= mask;
            if (!keep)
                opaque[y * lineBytes + x / 8] |= mask;
        }
    }
    const QSize shape(width, height);
    return Cursor(std::make_shared<const Cursor::Data>(
        Cursor::Data{QCursor(QBitmap::fromData(shape, black.data(), QImage::Format_MonoLSB),
                             QBitmap::fromData(shape, opaque.data(), QImage::Format_MonoLSB), hotX, hotY)}));
}

} // namespace platform
