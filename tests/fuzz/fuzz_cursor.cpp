// SPDX-License-Identifier: MIT
// The cursor-file reader on arbitrary files: no fault; a shape of the size the file gives, with its hot spot, or one
// of its three reasons.
#include "platform/CursorDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::CursorShape shape;
    const std::string problem = platform::cur::decodeCursor(data, size, shape);
    if (!problem.empty()) {
        if (problem != "not a cursor file" && problem != "only monochrome cursors are supported"
            && problem != "the file is truncated")
            std::abort();
        return 0;
    }
    const std::size_t pixels = static_cast<std::size_t>(shape.width) * shape.height;
    if (shape.width != (data[6] ? data[6] : 256) || shape.height != (data[7] ? data[7] : 256)
        || shape.keepsScreen.size() != pixels || shape.white.size() != pixels
        || shape.hotX != (data[10] | data[11] << 8) || shape.hotY != (data[12] | data[13] << 8))
        std::abort();
    return 0;
}
