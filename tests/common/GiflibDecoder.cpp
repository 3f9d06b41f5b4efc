// SPDX-License-Identifier: MIT
#include "tests/common/GiflibDecoder.h"

#include "platform/PictureLimits.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace giflib {

namespace {

// Decodes the first image of an in-memory GIF onto an ARGB32 canvas with giflib, which pulls its
// input through a callback from a cursor over the caller's array. The record loop keeps that
// image's raster, colours and transparent index, and painting starts only after the terminator
// record, so damage behind the first image still fails the decode. The data of each record has to
// be read to its end before the next record is asked for.
struct Source {
    const QByteArray& bytes;
    qsizetype offset = 0;
};

// Fewer bytes than asked for, down to 0 at the end of the data, tell giflib that the stream is cut
// short: with 3 bytes left and 10 wanted, it copies 3 and returns 3.
int readFromSource(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype available = source->bytes.size() - source->offset;
    const int count = static_cast<int>(qMin<qsizetype>(length, available));
    std::memcpy(buffer, source->bytes.constData() + source->offset, count);
    source->offset += count;
    return count;
}

// Closes the handle on every return path; unique_ptr doesn't call it for a null handle.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

// giflib leaves some failures without a code of their own.
QString describe(int code)
{
    const char* text = GifErrorString(code);
    return text && *text ? QString::fromLatin1(text) : QStringLiteral("The GIF data is damaged or cut short");
}

// Callers rule out zero and negative sizes first, since the cast would turn a negative one into a
// huge value.
bool tooLarge(int width, int height) { return platform::imageTooLarge(unsigned(width), unsigned(height)); }

// Reads the rows of the image just described, in file order, into their places.
bool readRows(GifFileType* gif, std::vector<GifPixelType>& pixels)
{
    const GifImageDesc& place = gif->Image;
    pixels.resize(static_cast<size_t>(place.Width) * place.Height);
    auto row = [&](int y) {
        return DGifGetLine(gif, pixels.data() + static_cast<size_t>(y) * place.Width, place.Width);
    };
    if (!place.Interlace) {
        for (int y = 0; y < place.Height; ++y)
            if (row(y) != GIF_OK)
                return false;
        return true;
    }
    // Interlaced rows arrive in four passes that together fill each row once: for height 10 they
    // are 0 8, then 4, then 2 6, then 1 3 5 7 9.
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = first; y < place.Height; y += step)
            if (row(y) != GIF_OK)
                return false;
    return true;
}

// Reads past the data of an image that is not shown.
bool skipImage(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    // Fetches the compressed blocks without unpacking them; a null block marks the end of the
    // image.
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
        return false;
    while (block)
        if (DGifGetCodeNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

} // namespace

// `error` is written only on failure; a successful decode leaves it as the caller passed it.
QImage decodeGif(const QByteArray& bytes, QString& error)
{
    // Declared before the handle so that it outlives it: giflib keeps a pointer to it for its
    // reads.
    Source source{bytes};
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromSource, &status));
    if (!gif) {
        error = describe(status);
        return {};
    }
    auto failed = [&] {
        error = describe(gif->Error);
        return QImage();
    };
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || tooLarge(gif->SWidth, gif->SHeight)) {
        error = QStringLiteral("The picture is too large or has no size");
        return {};
    }

    // The first image is the picture; the transparent colour comes from the control block before it.
    int transparent = NO_TRANSPARENT_COLOR;
    bool haveImage = false;
    std::vector<GifPixelType> pixels;
    GifImageDesc place{};
    std::vector<GifColorType> colours;
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return failed();
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) != GIF_OK)
                return failed();
            if (haveImage) {
                if (!skipImage(gif.get()))
                    return failed();
                continue;
            }
            place = gif->Image;
            if (place.Width <= 0 || place.Height <= 0 || tooLarge(place.Width, place.Height)) {
                error = QStringLiteral("The image is too large or has no size");
                return {};
            }
            // An image's own colour table takes precedence over the file's shared one.
            const ColorMapObject* map = place.ColorMap ? place.ColorMap : gif->SColorMap;
            if (!map) {
                error = QStringLiteral("The image has no colour table");
                return {};
            }
            // Copied because giflib frees an image's own table when it reads the next image
            // descriptor.
            colours.assign(map->Colors, map->Colors + map->ColorCount);
            if (!readRows(gif.get(), pixels))
                return failed();
            haveImage = true;
        } else if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
                return failed();
            GraphicsControlBlock control;
            // Later images' control blocks must not change the index kept for the first. block[0]
            // is the length of the data that follows it.
            if (!haveImage && code == GRAPHICS_EXT_FUNC_CODE && block
                && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                    return failed();
        }
    }
    if (!haveImage) {
        error = QStringLiteral("The file holds no image");
        return {};
    }

    // Each shown pixel of the image at its place on the canvas, which is clear elsewhere.
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    if (canvas.isNull()) {
        error = QStringLiteral("The picture is too large");
        return {};
    }
    canvas.fill(Qt::transparent);
    for (int y = 0; y < place.Height; ++y) {
        // An image may reach past the canvas, and what lies outside is dropped: at Left 5 on a
        // canvas 10 wide, columns from x = 5 on are skipped.
        const int canvasY = place.Top + y;
        if (canvasY < 0 || canvasY >= gif->SHeight)
            continue;
        const GifPixelType* raster = pixels.data() + static_cast<size_t>(y) * place.Width;
        for (int x = 0; x < place.Width; ++x) {
            const int canvasX = place.Left + x;
            const int index = raster[x];
            if (canvasX < 0 || canvasX >= gif->SWidth || index == transparent)
                continue;
            // Checked after the skip above, so a transparent index may lie outside the table: with
            // 4 colours, index 7 fails only if it is shown.
            if (index >= int(colours.size())) {
                error = QStringLiteral("A pixel names a colour outside the colour table");
                return {};
            }
            const GifColorType& c = colours[index];
            canvas.setPixel(canvasX, canvasY, qRgb(c.Red, c.Green, c.Blue));
        }
    }
    return canvas;
}

} // namespace giflib
