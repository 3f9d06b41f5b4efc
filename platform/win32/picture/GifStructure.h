// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace platform::win32 {

bool looksLikeGif(const unsigned char* bytes, std::size_t size);

// Walks the blocks of a GIF stream up to the end of its first image: WIC decodes a stream cut short as if it were
// whole, so a picture whose first image is not all there is refused here. Gives why, or nothing.
std::string gifStructureError(const unsigned char* bytes, std::size_t size);

} // namespace platform::win32
