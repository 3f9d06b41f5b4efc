// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include "platform/win32/WindowsApi.h"

#include <cstdint>
#include <map>

namespace platform {

// A decoded picture as GDI draws it, with every image of an icon file for the window and tray icons.
struct Picture::Data {
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data();

    int width = 0;
    int height = 0;
    HBITMAP bitmap = nullptr;  // 32 bits a pixel, top row first, premultiplied: ready for AlphaBlend
    const std::uint32_t* pixels = nullptr; // the bitmap's own pixels
    std::vector<Image> images; // every image of the file, not premultiplied
    Handle handle = 0;
    std::string path;
    // The icons made of it so far, by their size in pixels.
    mutable std::map<int, HICON> icons;
};

namespace win32 {

// The picture as an icon of about this size (the image of the file nearest to it), made once and kept with the
// picture; none for a null picture.
HICON iconOf(const Picture& picture, int size);
// The header of 32-bit pixels, `width` a row and `height` rows, top row first: the form in which pictures and the
// composed face are kept.
BITMAPINFO topDownBitmapInfo(int width, int height);

} // namespace win32

} // namespace platform
