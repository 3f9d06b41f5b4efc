// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <cstddef>
#include <string>

namespace platform::gif {

bool looksLikeGif(const unsigned char* bytes, std::size_t size);

// Decodes the first image of a GIF stream, with its transparency and interlacing, onto a canvas of the stream's
// logical screen size, transparent around it: colour indices wherever an index is free for its clear pixels, 32-bit
// pixels otherwise. The whole stream must be there, up to its trailer: a stream cut short or damaged gives the
// reason, and leaves `picture` empty.
std::string decode(const unsigned char* bytes, std::size_t size, Image& picture);

} // namespace platform::gif
