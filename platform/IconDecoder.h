// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform::ico {

bool looksLikeIcon(const unsigned char* bytes, std::size_t size);

// Every image of an icon file, in the file's order, where each is a plain Windows bitmap (1, 4, 8, 24 or 32 bits a
// pixel, uncompressed) with its mask and the whole file is sound: the colours with their alpha, fully transparent
// pixels 0. A 32-bit image with any alpha keeps it; any other image is opaque but where its mask is set. Nothing
// for any other file, damaged or not, which is the system's reader to judge.
std::optional<std::vector<Image>> decodeBitmaps(const unsigned char* bytes, std::size_t size);

} // namespace platform::ico
