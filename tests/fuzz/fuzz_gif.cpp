// SPDX-License-Identifier: MIT
// The layer's GIF decoder on arbitrary bytes: no fault, and a picture or a reason, never both nor neither, its
// colour indices into 256 colours each opaque or clear; where giflib's reference also reads a picture, the same
// pixels. (On damaged streams they may differ in what they still
// read.)
#include "platform/GifDecoder.h"
#include "tests/common/GiflibDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Image decoded;
    const std::string error = platform::gif::decode(data, size, decoded);
    if (decoded.isNull() == error.empty())
        std::abort();
    if (decoded.isIndexed() && (decoded.palette.size() != 256 || !decoded.pixels.empty()))
        std::abort();
    for (const std::uint32_t colour : decoded.palette)
        if (colour != 0 && (colour >> 24) != 0xFF)
            std::abort();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString referenceError;
    const QImage reference = giflib::decodeGif(bytes, referenceError);
    if (reference.isNull() == referenceError.isEmpty())
        std::abort();
    if (reference.isNull() || decoded.isNull())
        return 0;
    if (decoded.width != reference.width() || decoded.height != reference.height())
        std::abort();
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x)
            if (decoded.pixel(x, y) != reference.pixel(x, y))
                std::abort();
    return 0;
}
