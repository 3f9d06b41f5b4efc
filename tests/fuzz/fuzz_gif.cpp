// SPDX-License-Identifier: MIT
// The GIF decoders on arbitrary bytes: no fault, and a picture or a reason, never both nor neither; where both read
// a picture, the layer's own decoder gives the pixels that the giflib one gives. (On damaged streams they may
// differ in what they still read.)
#include "platform/GifDecoder.h"
#include "platform/qt/picture/GifDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const QImage image = platform::decodeGif(bytes, error).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() == error.isEmpty())
        std::abort();
    platform::Image shared;
    const std::string sharedError = platform::gif::decode(data, size, shared);
    if (shared.pixels.empty() == sharedError.empty())
        std::abort();
    if (!image.isNull() && !shared.pixels.empty()
        && (shared.width != image.width() || shared.height != image.height()
            || std::memcmp(shared.pixels.data(), image.constBits(), shared.pixels.size() * 4) != 0))
        std::abort();
    return 0;
}
