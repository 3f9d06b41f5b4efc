// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"
#include "platform/Handles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A decoded picture, shared and immutable: controls and the window icon may hold the same one. What it holds is
// the backend's own.
class Picture {
public:
    struct Data;

    Picture() = default;
    explicit Picture(std::shared_ptr<const Data> data)
        : data(std::move(data))
    {
    }

    bool isNull() const { return !data; }
    Size size() const;
    Handle handle() const;
    // The file the picture was read from, or the name of a picture stored in the program.
    std::string path() const;
    const Data* native() const { return data.get(); }

    // The picture that carries this icon handle, or a null picture.
    static Picture fromHandle(Handle handle);

    friend bool operator==(const Picture& a, const Picture& b) { return a.data == b.data; }

private:
    std::shared_ptr<const Data> data;
};

// The pixels of one image, row by row from the top: each 0xAARRGGBB, not premultiplied; or, as a GIF is decoded
// where an index is free for its clear pixels, each an index into a palette of 256 such colours, each opaque or
// clear (0), which take a quarter of the memory.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;

    bool isNull() const { return pixels.empty() && indices.empty(); }
    bool isIndexed() const { return !indices.empty(); }
    Size size() const { return {width, height}; }
    std::uint32_t pixel(int x, int y) const
    {
        const std::size_t at = static_cast<std::size_t>(y) * width + x;
        return indices.empty() ? pixels[at] : palette[indices[at]];
    }
    int alpha(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }
};

// What a picture file holds, read and decoded as LoadPicture does but without a display: every image of it, in
// the file's order (one for a GIF), and which of them is the picture; or why it cannot be loaded, in the words of
// LoadPicture's message.
struct PictureFile {
    std::vector<Image> images;
    std::size_t pictureIndex = 0;
    bool isIcon = false;
    std::string error;

    const Image& picture() const { return images.at(pictureIndex); }
};
PictureFile readPictureFile(const std::string& path);

// Why the file at path could not be read as LoadPicture reads it, short of its size, without reading it; empty
// when it is a regular file that holds something.
std::string unreadableFile(const std::string& path);

// Reads and decodes the file at this moment (GIF, also interlaced and with transparency; ICO). The picture of an
// icon file is its image of the large icon size, 32 x 32, or the one nearest that size; its icon holds every image.
// A file that cannot be read or decoded ends the program with a message naming it.
Picture LoadPicture(const std::string& path);

// Decodes a picture stored in the program itself, as LoadPicture decodes a file; `name` stands for its path.
Picture LoadStoredPicture(const std::string& name, const unsigned char* bytes, std::size_t size);

} // namespace platform
