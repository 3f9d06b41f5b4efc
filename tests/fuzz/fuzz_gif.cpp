// SPDX-License-Identifier: MIT
// The GIF decoder on arbitrary bytes: no fault, and a picture or a reason, never both nor neither.
#include "platform/qt/picture/GifDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const QImage image = platform::decodeGif(bytes, error);
    if (image.isNull() == error.isEmpty())
        std::abort();
    return 0;
}
