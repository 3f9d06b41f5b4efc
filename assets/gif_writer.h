// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <filesystem>

struct GifOptions {
    bool interlaced = false;
    // Entries of the global colour table; 0 gives the smallest power of two that holds the colours.
    int tableSize = 0;
};

// Writes a GIF89a file with one image and a global colour table. Clear pixels use a
// transparent colour index announced in a graphics control extension.
void writeGif(const std::filesystem::path& path, const QImage& image, GifOptions options = {});
