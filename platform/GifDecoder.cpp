#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

struct Source {
    const QByteArray& bytes;
    qsizetype offset = 0;
};

int readFromSource(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype available = source->bytes.size() - source->offset;
    const int count = static_cast<int>(qMin<qsizetype>(length, available));
    std::memcpy(buffer, source->bytes.constData() + source->offset, count);
    source->offset += count;
    return count;
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

int transparentIndex(const SavedImage& image)
{
    GraphicsControlBlock control;
    for (int i = 0; i < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        if (block.Function == GRAPHICS_EXT_FUNC_CODE
            && DGifExtensionToGCB(block.ByteCount, block.Bytes, &control) == GIF_OK)
            return control.TransparentColor;
    }
    return NO_TRANSPARENT_COLOR;
}

} // namespace

bool looksLikeGif(const QByteArray& bytes) { return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"); }

QImage decodeGif(const QByteArray& bytes, QString& error)
{
    Source source{bytes};
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromSource, &status));
    if (!gif) {
        error = QString::fromLatin1(GifErrorString(status));
        return {};
    }
    if (DGifSlurp(gif.get()) != GIF_OK) {
        error = QString::fromLatin1(GifErrorString(gif->Error));
        return {};
    }
    if (gif->ImageCount < 1 || gif->SWidth <= 0 || gif->SHeight <= 0) {
        error = QStringLiteral("The file holds no image");
        return {};
    }

    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* colours = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!colours) {
        error = QStringLiteral("The image has no colour table");
        return {};
    }
    const int transparent = transparentIndex(frame);

    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    const GifImageDesc& place = frame.ImageDesc;
    for (int y = 0; y < place.Height; ++y) {
        const int canvasY = place.Top + y;
        if (canvasY < 0 || canvasY >= canvas.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(canvasY));
        const GifByteType* raster = frame.RasterBits + static_cast<qsizetype>(y) * place.Width;
        for (int x = 0; x < place.Width; ++x) {
            const int canvasX = place.Left + x;
            const int index = raster[x];
            if (canvasX < 0 || canvasX >= canvas.width() || index == transparent)
                continue;
            if (index >= colours->ColorCount) {
                error = QStringLiteral("A pixel names a colour outside the colour table");
                return {};
            }
            const GifColorType& c = colours->Colors[index];
            line[canvasX] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace platform
