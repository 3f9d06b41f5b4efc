// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Backend.h"
#include "platform/PictureLimits.h"
#include "platform/qt/picture/PictureData.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <cstring>

namespace platform {

namespace {

Image imageOf(const QImage& decoded)
{
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    Image image{argb.width(), argb.height(), {}, {}, {}};
    image.pixels.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        image.pixels.insert(image.pixels.end(), line, line + argb.width());
    }
    return image;
}

} // namespace

// Qt's ICO reader also names what is wrong with a damaged file.
std::string backend::decodeSystemIcon(const unsigned char* bytes, std::size_t size, std::vector<Image>& images)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    // Otherwise Qt loads every image plugin it has, in turn, until one claims the format.
    reader.setAutoDetectImageFormat(false);
    do {
        const QSize imageSize = reader.size();
        if (imageSize.isValid() && imageTooLarge(imageSize.width(), imageSize.height()))
            return ImageTooLarge;
        const QImage image = reader.read();
        if (image.isNull())
            return reader.errorString().toStdString();
        images.push_back(imageOf(image));
    } while (reader.jumpToNextImage());
    return {};
}

// A GIF's colour indices are kept as they are; other pictures are kept premultiplied.
std::shared_ptr<const Picture::Data> backend::nativePicture(PictureFile file, Handle handle, const std::string& path,
                                                            std::string& problem)
{
    auto data = std::make_shared<Picture::Data>();
    const Image& picture = file.picture();
    data->image = qt::qImageOf(picture);
    if (!picture.isIndexed())
        data->image = data->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (data->image.isNull()) {
        problem = "The picture is too large";
        return nullptr;
    }
    if (file.isIcon)
        for (const Image& image : file.images)
            data->iconImages.append(qt::qImageOf(image));
    data->handle = handle;
    data->path = path;
    return data;
}

namespace qt {

QImage qImageOf(const Image& image)
{
    if (!image.isIndexed())
        return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
                      QImage::Format_ARGB32)
            .copy();
    QImage indexed(image.width, image.height, QImage::Format_Indexed8);
    if (indexed.isNull())
        return indexed;
    indexed.setColorTable(QList<QRgb>(image.palette.begin(), image.palette.end()));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(indexed.scanLine(y), image.indices.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width));
    return indexed;
}

const QImage& imageOf(const Picture& picture)
{
    static const QImage none;
    return picture.isNull() ? none : picture.native()->image;
}

QIcon iconOf(const Picture& picture)
{
    if (picture.isNull())
        return {};
    const Picture::Data& data = *picture.native();
    if (!data.icon.isNull())
        return data.icon;
    if (data.iconImages.isEmpty())
        return QIcon(QPixmap::fromImage(data.image));
    // The images are not needed after: each becomes its pixmap in place.
    for (QImage& image : data.iconImages)
        data.icon.addPixmap(QPixmap::fromImage(std::move(image)));
    data.iconImages.clear();
    return data.icon;
}

const std::vector<std::uint32_t>& windowIconProperty(const Picture& picture)
{
    static const std::vector<std::uint32_t> none;
    if (picture.isNull())
        return none;
    const Picture::Data& data = *picture.native();
    const qreal ratio = qApp->devicePixelRatio();
    if (data.windowIconRatio == ratio)
        return data.windowIconProperty;
    const QIcon icon = iconOf(picture);
    const QList<QSize> sizes = icon.availableSizes();
    std::size_t count = 0;
    for (const QSize& size : sizes)
        count += 2 + std::size_t(size.width()) * std::size_t(size.height());
    // Made at its size at once: a vector grown step by step leaves its earlier buffers behind in the heap
    // (./bench.sh, resident_10s_shown).
    std::vector<std::uint32_t> values;
    values.reserve(count);
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        values.push_back(std::uint32_t(image.width()));
        values.push_back(std::uint32_t(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            values.insert(values.end(), line, line + image.width());
        }
    }
    data.windowIconProperty = std::move(values);
    data.windowIconRatio = ratio;
    return data.windowIconProperty;
}

} // namespace qt

// Pictures are kept premultiplied in 32 bits or as indices into 256 colours each opaque or clear, so that their
// pixels and colour tables are used as they are.
backend::PicturePixels backend::picturePixels(const Picture& picture)
{
    const QImage& image = qt::imageOf(picture);
    if (image.isNull())
        return {};
    if (image.format() == QImage::Format_Indexed8) {
        // The image's colour table lives as long as the image: the copy that colorTable() returns shares it.
        return {.indices = image.constBits(),
                .palette = image.colorTable().constData(),
                .width = image.width(),
                .height = image.height(),
                .stride = static_cast<int>(image.bytesPerLine())};
    }
    return {.pixels = reinterpret_cast<const std::uint32_t*>(image.constBits()),
            .width = image.width(),
            .height = image.height(),
            .stride = static_cast<int>(image.bytesPerLine() / 4)};
}

Size Picture::size() const
{
    const QImage& image = qt::imageOf(*this);
    return {image.width(), image.height()};
}
Handle Picture::handle() const { return data ? data->handle : 0; }
std::string Picture::path() const { return data ? data->path : std::string(); }

} // namespace platform
