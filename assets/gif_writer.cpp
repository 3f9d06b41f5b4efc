// SPDX-License-Identifier: MIT
#include "gif_writer.h"

#include "file_modes.h"
#include "palette.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Writes an image as a GIF through giflib. writeGif reduces the picture to palette indices, builds
// the colour table, then sends the screen descriptor, the transparency extension if needed, the
// image descriptor and the rows, in the order in which they stand in the file. Failed steps throw,
// and GifCloser then closes the half-written file. On success the file is closed by hand, so that
// an error in finishing it is reported as well.
struct GifCloser {
    void operator()(GifFileType* file) const
    {
        int error = 0;
        EGifCloseFile(file, &error);
    }
};

void check(int result, const std::filesystem::path& path)
{
    if (result == GIF_ERROR)
        throw std::runtime_error("cannot write " + path.string());
}

int tableSizeFor(int colours)
{
    // Doubles from 2, the smallest table: 5 colours give 8, and 0 or 1 still give 2.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

// The order in which an interlaced GIF stores its rows: every eighth row from 0,
// every eighth from 4, every fourth from 2, then every second from 1.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Each pair is one pass. A height of 10 gives rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7,
    // 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

} // namespace

void writeGif(const std::filesystem::path& path, const QImage& image, GifOptions options)
{
    const int limit = options.tableSize ? options.tableSize : 256;
    // One entry is held back for the transparent index, so a table of 256 leaves 255 for colours.
    IndexedImage indexed = toIndexed(image, limit - 1);
    // The transparent index comes right after the last colour; -1 means that no pixel is clear.
    const int transparent = indexed.anyClear ? int(indexed.colours.size()) : -1;
    const int used = int(indexed.colours.size()) + (indexed.anyClear ? 1 : 0);
    const int size = options.tableSize ? options.tableSize : tableSizeFor(used);

    // Entries beyond the colours stay black, including the transparent one. giflib accepts only
    // powers of two as the size, so a given tableSize must be one.
    std::vector<GifColorType> table(size, GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.colours.size(); ++i)
        table[i] = {GifByteType(qRed(indexed.colours[i])), GifByteType(qGreen(indexed.colours[i])),
                    GifByteType(qBlue(indexed.colours[i]))};
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(size, table.data()),
                                                                     &GifFreeMapObject);

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpenFileName(path.c_str(), false, &error));
    if (!file)
        throw std::runtime_error("cannot create " + path.string());
    // Selects GIF89a, and has to come before the screen descriptor, since the version is written
    // with it.
    EGifSetGifVersion(file.get(), true);
    check(EGifPutScreenDesc(file.get(), indexed.width, indexed.height, 8, 0, map.get()), path);
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        // The extension applies to the image that follows it, so it must precede the image
        // descriptor.
        check(EGifPutExtension(file.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension), path);
    }
    // The null map makes the image use the global table.
    check(EGifPutImageDesc(file.get(), 0, 0, indexed.width, indexed.height, options.interlaced, nullptr), path);
    std::vector<GifPixelType> row(indexed.width);
    // The interlaced flag only tells readers the order; giflib writes lines as they come, so they
    // must be sent in that order.
    for (int y : rowOrder(indexed.height, options.interlaced)) {
        for (int x = 0; x < indexed.width; ++x) {
            const size_t at = size_t(y) * indexed.width + x;
            row[x] = GifPixelType(indexed.clear[at] ? transparent : indexed.indices[at]);
        }
        check(EGifPutLine(file.get(), row.data(), indexed.width), path);
    }
    // Released first, because EGifCloseFile frees the handle even when it fails, and the deleter
    // would close it a second time.
    GifFileType* raw = file.release();
    if (EGifCloseFile(raw, &error) == GIF_ERROR)
        throw std::runtime_error("cannot finish " + path.string());
    makeReadableByAll(path);
}
