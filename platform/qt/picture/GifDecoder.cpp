// SPDX-License-Identifier: MIT
#include "platform/qt/picture/GifDecoder.h"

#include <QImageReader>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Decodes the first image of a GIF held in memory through giflib, which pulls its input from a
// Source by way of readFromSource. decodeGif walks the records up to the terminator, keeping the
// first image's raster, colours and transparent index and reading past later images, so that
// damage after the first image still fails the file. Only then does it create the canvas and place
// the raster on it, as indices or as 32-bit pixels. The giflib calls share one read position, so
// each record must be consumed completely before the next is asked for.
struct Source {
    const QByteArray& bytes;
    qsizetype offset = 0;
};

// At the end of the bytes it returns fewer than asked, down to 0, which giflib takes as a failed
// read.
int readFromSource(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype available = source->bytes.size() - source->offset;
    const int count = static_cast<int>(qMin<qsizetype>(length, available));
    std::memcpy(buffer, source->bytes.constData() + source->offset, count);
    source->offset += count;
    return count;
}

// As the deleter of the unique_ptr it closes the decoder on every return path of decodeGif.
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
    // GifErrorString gives null for a code it does not know, hence the fallback text.
    const char* text = GifErrorString(code);
    return text && *text ? QString::fromLatin1(text) : QStringLiteral("The GIF data is damaged or cut short");
}

// The same bound on a picture's size as Qt's own image readers keep.
bool tooLarge(int width, int height)
{
    // The limit is in megabytes, and 0 means none. Four bytes a pixel are counted even if the
    // canvas ends up indexed. At a limit of 256, 8192 by 8192 pixels come to exactly the limit and
    // pass.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && qint64(width) * height * 4 > limit;
}

// Reads the rows of the image just described, in file order, into their places.
bool readRows(GifFileType* gif, std::vector<GifPixelType>& pixels)
{
    const GifImageDesc& place = gif->Image;
    // Rows lie without padding, one byte a pixel. gif->Image must already describe this image, so
    // DGifGetImageDesc comes first.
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
    // Interlaced rows come in four passes. For a height of 10 the file holds rows 0, 8, then 4,
    // then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = first; y < place.Height; y += step)
            if (row(y) != GIF_OK)
                return false;
    return true;
}

// Reads past the data of an image that is not shown.
bool skipImage(GifFileType* gif)
{
    // The compressed blocks are passed over without being decoded; a null block marks the end of
    // the image.
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
        return false;
    while (block)
        if (DGifGetCodeNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

} // namespace

bool looksLikeGif(const QByteArray& bytes) { return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"); }

QImage decodeGif(const QByteArray& bytes, QString& error)
{
    Source source{bytes};
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromSource, &status));
    if (!gif) {
        error = describe(status);
        return {};
    }
    // Reads the error from the decoder, so it serves only while gif is open; describe(status)
    // covers a failed open.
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
            // A copy, because the descriptor of a later image overwrites gif->Image while
            // placeImage still needs the first one's position and size.
            place = gif->Image;
            if (place.Width <= 0 || place.Height <= 0 || tooLarge(place.Width, place.Height)) {
                error = QStringLiteral("The image is too large or has no size");
                return {};
            }
            // An image's own colour table takes precedence over the file's global one.
            const ColorMapObject* map = place.ColorMap ? place.ColorMap : gif->SColorMap;
            if (!map) {
                error = QStringLiteral("The image has no colour table");
                return {};
            }
            // Copied out as well: giflib frees an image's own table when it reads the next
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
            // block[0] is the block's length and its data follow. Once the first image is read,
            // control blocks belong to later images and are ignored; of several before it, the
            // last one counts.
            if (!haveImage && code == GRAPHICS_EXT_FUNC_CODE && block
                && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            // The remaining sub-blocks have to be read up to the null one, or the next record type
            // would be taken from the middle of the extension.
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                    return failed();
        }
    }
    if (!haveImage) {
        error = QStringLiteral("The file holds no image");
        return {};
    }

    // Each shown pixel of the image at its place on the canvas; false at a colour outside the colour table.
    const auto placeImage = [&](const auto& put) {
        // The image may reach beyond the canvas on any side, so each pixel is clipped. Skipped
        // pixels keep the canvas's fill, and only pixels that would be drawn are checked against
        // the colour table.
        for (int y = 0; y < place.Height; ++y) {
            const int canvasY = place.Top + y;
            if (canvasY < 0 || canvasY >= gif->SHeight)
                continue;
            const GifPixelType* raster = pixels.data() + static_cast<size_t>(y) * place.Width;
            for (int x = 0; x < place.Width; ++x) {
                const int canvasX = place.Left + x;
                const int index = raster[x];
                if (canvasX < 0 || canvasX >= gif->SWidth || index == transparent)
                    continue;
                if (index >= int(colours.size()))
                    return false;
                put(canvasX, canvasY, index);
            }
        }
        return true;
    };
    // Colour indices take a quarter of the memory of 32-bit pixels; they need an index for clear pixels: the
    // transparent one, or one that the colour table leaves free, unless the image covers the whole canvas.
    const bool covered = place.Left <= 0 && place.Top <= 0 && place.Left + place.Width >= gif->SWidth
        && place.Top + place.Height >= gif->SHeight;
    // With 16 colours and no transparent one, index 16 is free for clear pixels. With 256 colours
    // the result is 256, which no byte holds, so such an image stays indexed only if it covers the
    // canvas.
    const int clearIndex = transparent != NO_TRANSPARENT_COLOR ? transparent : int(colours.size());
    const bool indexed = covered || clearIndex < 256;
    QImage canvas(gif->SWidth, gif->SHeight, indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) {
        error = QStringLiteral("The picture is too large");
        return {};
    }
    bool inTable = false;
    if (indexed) {
        // Entries start as 0, fully clear, so the transparent index and those beyond the colour
        // table show nothing.
        QList<QRgb> palette(256, 0);
        for (int index = 0; index < int(colours.size()); ++index)
            if (index != transparent)
                palette[index] = qRgb(colours[index].Red, colours[index].Green, colours[index].Blue);
        canvas.setColorTable(palette);
        // The clamp matters only for a clear index of 256; the image then covers the canvas
        // without transparent pixels, and each filled pixel is overwritten.
        canvas.fill(uint(std::min(clearIndex, 255)));
        uchar* const bits = canvas.bits();
        // Qt pads its lines to 32 bits, so the stride can exceed the width.
        const qsizetype stride = canvas.bytesPerLine();
        inTable = placeImage([&](int x, int y, int index) { bits[y * stride + x] = uchar(index); });
    } else {
        canvas.fill(Qt::transparent);
        auto* const bits = reinterpret_cast<QRgb*>(canvas.bits());
        const qsizetype stride = canvas.bytesPerLine() / qsizetype(sizeof(QRgb));
        // Opaque, so premultiplied and plain colours are the same.
        inTable = placeImage([&](int x, int y, int index) {
            const GifColorType& c = colours[index];
            bits[y * stride + x] = qRgb(c.Red, c.Green, c.Blue);
        });
    }
    if (!inTable) {
        error = QStringLiteral("A pixel names a colour outside the colour table");
        return {};
    }
    return canvas;
}

} // namespace platform
