// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The first image of a monochrome cursor file, row by row from the top: where the screen shows through (the AND
// mask's set bits; under a white pixel it is inverted) and where the image's colour is white, else black.
struct CursorShape {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint8_t> keepsScreen;
    std::vector<std::uint8_t> white;

    bool keeps(int x, int y) const { return keepsScreen[static_cast<std::size_t>(y) * width + x] != 0; }
    bool isWhite(int x, int y) const { return white[static_cast<std::size_t>(y) * width + x] != 0; }
};

namespace cur {

// Reads the shape of a cursor file's first image; or why not: "not a cursor file", "only monochrome cursors are
// supported" or "the file is truncated".
std::string decodeCursor(const unsigned char* bytes, std::size_t size, CursorShape& shape);

} // namespace cur

} // namespace platform
