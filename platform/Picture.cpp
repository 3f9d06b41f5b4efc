// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/GifDecoder.h"
#include "platform/IconDecoder.h"
#include "platform/Journal.h"
#include "platform/PictureLimits.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace platform {

namespace {

// Icon handles stay valid while some control or window still holds the picture.
std::map<Handle, std::weak_ptr<const Picture::Data>>& handleTable()
{
    static std::map<Handle, std::weak_ptr<const Picture::Data>> table;
    return table;
}

// The handle of a new picture finds it while something still holds it.
void keepHandle(Handle handle, const std::shared_ptr<const Picture::Data>& data)
{
    auto& table = handleTable();
    std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    table[handle] = data;
}

struct FileCloser {
    const backend::OpenFile& file;
    ~FileCloser() { backend::closeFile(file); }
};

// Only a regular file is read, and no further than the bound, which holds for the reading too: the file may have
// grown since it was opened.
std::string readFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    backend::OpenFile file;
    if (std::string problem = backend::openRegularFile(path, file); !problem.empty())
        return problem;
    const FileCloser closer{file};
    if (file.size > maxPictureBytes)
        return backend::FileTooLarge;

    // Read straight into the bytes, one beyond the size to see whether the file grew.
    bytes.resize(static_cast<std::size_t>(file.size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > static_cast<std::size_t>(maxPictureBytes))
                return backend::FileTooLarge;
            bytes.resize(std::min(2 * size, static_cast<std::size_t>(maxPictureBytes) + 1));
        }
        std::size_t count = 0;
        if (std::string problem = backend::readFromFile(file, bytes.data() + size, bytes.size() - size, count);
            !problem.empty())
            return problem;
        if (count == 0)
            break;
        size += count;
    }
    bytes.resize(size);
    if (size > static_cast<std::size_t>(maxPictureBytes))
        return backend::FileTooLarge;
    if (bytes.empty())
        return backend::FileEmpty;
    return {};
}

// Which image of an icon file stands for the file, as the system's large icons are: the first one of the size
// nearest to theirs.
std::size_t largeIconIndex(const std::vector<Image>& images)
{
    constexpr int largeIcon = 32;
    auto distance = [](const Image& image) {
        return std::abs(image.width - largeIcon) + std::abs(image.height - largeIcon);
    };
    const auto nearest = std::min_element(images.begin(), images.end(),
                                          [&](const Image& a, const Image& b) { return distance(a) < distance(b); });
    return static_cast<std::size_t>(nearest - images.begin());
}

// GIFs and icon files of plain bitmaps by the layer's own decoders, any other icon file by the system's reader.
PictureFile decodePicture(const unsigned char* bytes, std::size_t size)
{
    PictureFile file;
    if (gif::looksLikeGif(bytes, size)) {
        Image image;
        file.error = gif::decode(bytes, size, image);
        file.images.push_back(std::move(image));
    } else if (ico::looksLikeIcon(bytes, size)) {
        file.isIcon = true;
        if (std::optional<std::vector<Image>> plain = ico::decodeBitmaps(bytes, size))
            file.images = std::move(*plain);
        else
            file.error = backend::decodeSystemIcon(bytes, size, file.images);
        if (!file.images.empty())
            file.pictureIndex = largeIconIndex(file.images);
    } else {
        file.error = "The file is not a GIF or ICO picture";
    }
    // A decoder that gives no picture has failed, whatever it said.
    if (file.error.empty() && (file.images.empty() || file.picture().isNull()))
        file.error = backend::NotDecoded;
    if (!file.error.empty()) {
        file.images.clear();
        file.pictureIndex = 0;
    }
    return file;
}

// The picture of a decoded file with a new icon handle, or the end of the program naming the file.
Picture registered(const std::string& path, PictureFile file)
{
    if (!file.error.empty())
        backend::pictureNotLoaded(path, file.error);
    const Handle handle = newHandle();
    std::string problem;
    std::shared_ptr<const Picture::Data> data = backend::nativePicture(std::move(file), handle, path, problem);
    if (!data)
        backend::pictureNotLoaded(path, problem);
    keepHandle(handle, data);
    return Picture(std::move(data));
}

} // namespace

Picture Picture::fromHandle(Handle handle)
{
    const auto found = handleTable().find(handle);
    return found == handleTable().end() ? Picture() : Picture(found->second.lock());
}

void backend::pictureNotLoaded(const std::string& path, const std::string& reason)
{
    Fatal("Cannot load the picture \"" + path + "\": " + reason + ".");
}

std::string unreadableFile(const std::string& path)
{
    backend::OpenFile file;
    if (std::string problem = backend::openRegularFile(path, file); !problem.empty())
        return problem;
    backend::closeFile(file);
    return file.size == 0 ? backend::FileEmpty : "";
}

PictureFile readPictureFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    PictureFile file;
    file.error = readFile(path, bytes);
    return file.error.empty() ? decodePicture(bytes.data(), bytes.size()) : file;
}

Picture LoadPicture(const std::string& path)
{
    Journal::write([&] { return "LoadPicture " + path; });
    return registered(path, readPictureFile(path));
}

Picture LoadStoredPicture(const std::string& name, const unsigned char* bytes, std::size_t size)
{
    Journal::write([&] { return "LoadPicture " + name; });
    return registered(name, decodePicture(bytes, size));
}

} // namespace platform
