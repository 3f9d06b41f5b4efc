// SPDX-License-Identifier: MIT
// The layer's icon decoder on arbitrary bytes: no fault, and where it reads the file, every image has the pixels
// of its size, of at most 256 x 256, each either fully transparent (0) or with an alpha of its own.
#include "platform/IconDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::vector<platform::Image>> images = platform::ico::decodeBitmaps(data, size);
    if (!images)
        return 0;
    if (images->empty())
        std::abort();
    for (const platform::Image& image : *images) {
        if (image.width < 1 || image.height < 1 || image.width > 256 || image.height > 256
            || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
            std::abort();
        for (const std::uint32_t pixel : image.pixels)
            if ((pixel >> 24) == 0 && pixel != 0)
                std::abort();
    }
    return 0;
}
