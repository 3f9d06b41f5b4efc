// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Backend.h"
#include "platform/IconDecoder.h"
#include "platform/Journal.h"
#include "platform/PictureLimits.h"
#include "platform/qt/Convert.h"
#include "platform/qt/picture/GifDecoder.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/picture/PictureFiles.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// Opening the file comes first: only a file that cannot be opened is looked at for the reason. The open does
// not wait, so that a FIFO or a device in the file's place cannot hold the program; only a regular file stays
// open, in fd, with its facts in info.
QString openRegularFile(const std::string& path, int& fd, struct stat& info)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QString::fromLatin1(backend::FileNotFound);
        return qt_error_string(errno);
    }
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = qt_error_string(errno);
    else if (S_ISDIR(info.st_mode))
        problem = QString::fromLatin1(backend::FolderInPlace);
    else if (!S_ISREG(info.st_mode))
        problem = QString::fromLatin1(backend::DeviceInPlace);
    if (!problem.isEmpty()) {
        ::close(fd);
        fd = -1;
    }
    return problem;
}

} // namespace

std::string unreadableFile(const std::string& path)
{
    int fd = -1;
    struct stat info { };
    const QString problem = openRegularFile(path, fd, info);
    if (!problem.isEmpty())
        return qt::toStd(problem);
    ::close(fd);
    return info.st_size == 0 ? backend::FileEmpty : "";
}

namespace {

// Only a regular file is read, and no further than the bound.
QString readFile(const std::string& path, QByteArray& bytes)
{
    int fd = -1;
    struct stat info { };
    if (const QString problem = openRegularFile(path, fd, info); !problem.isEmpty())
        return problem;
    const FdCloser closer{fd};
    if (info.st_size > maxPictureBytes)
        return QString::fromLatin1(backend::FileTooLarge);

    // Read straight into the array, one byte beyond the size to see whether the file grew since; it may have, so
    // the bound holds for the reading too.
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maxPictureBytes)
                return QString::fromLatin1(backend::FileTooLarge);
            bytes.resize(std::min<qsizetype>(2 * size, maxPictureBytes + 1));
        }
        const ssize_t count = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return qt_error_string(errno);
        if (count == 0)
            break;
        size += count;
    }
    bytes.truncate(size);
    if (size > maxPictureBytes)
        return QString::fromLatin1(backend::FileTooLarge);
    if (bytes.isEmpty())
        return QString::fromLatin1(backend::FileEmpty);
    return {};
}

QImage qImageOf(const Image& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
                  QImage::Format_ARGB32)
        .copy();
}

// Decodes one image per entry of an icon file. Plain bitmaps, nearly every icon file, are decoded by the layer's own
// decoder, as Windows shows them; any other file by Qt's reader, which also names what is wrong with a damaged one.
QString decodeIcon(const QByteArray& bytes, QList<QImage>& images)
{
    if (const std::optional<std::vector<Image>> plain =
            ico::decodeBitmaps(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()))) {
        for (const Image& image : *plain)
            images.append(qImageOf(image));
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    // Otherwise Qt loads every image plugin it has, in turn, until one claims the format.
    reader.setAutoDetectImageFormat(false);
    do {
        QImage image = reader.read();
        if (image.isNull())
            return reader.errorString();
        images.append(image);
    } while (reader.jumpToNextImage());
    return {};
}

// The image of an icon file that stands for the file.
qsizetype largeIconIndex(const QList<QImage>& images)
{
    std::vector<Size> sizes;
    for (const QImage& image : images)
        sizes.push_back({image.width(), image.height()});
    return qsizetype(backend::largeIconIndex(sizes));
}

// Adds a picture to the table of icon handles.
Picture registered(std::shared_ptr<Picture::Data> data)
{
    data->handle = backend::newPictureHandle(data);
    return Picture(std::move(data));
}

// Makes the picture of a decoded file, or ends the program naming the file.
Picture pictureOf(const std::string& path, const qt::DecodedPicture& file)
{
    if (!file.error.isEmpty())
        backend::pictureNotLoaded(path, qt::toStd(file.error));
    auto data = std::make_shared<Picture::Data>();
    // A GIF's colour indices are kept as decodeGif made them.
    const QImage& picture = file.picture();
    data->image = !file.isIcon && picture.format() == QImage::Format_Indexed8
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (file.isIcon)
        data->iconImages = file.images;
    data->path = path;
    return registered(std::move(data));
}

Image imageOf(const QImage& decoded)
{
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    Image image{argb.width(), argb.height(), {}};
    image.pixels.reserve(static_cast<std::size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        image.pixels.insert(image.pixels.end(), line, line + argb.width());
    }
    return image;
}

} // namespace

namespace qt {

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
    // Made at its size at once: a vector grown step by step leaves its earlier buffers behind in the heap.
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

DecodedPicture decodePicture(const QByteArray& bytes)
{
    DecodedPicture file;
    if (looksLikeGif(bytes)) {
        file.images.append(decodeGif(bytes, file.error));
    } else if (bytes.startsWith(QByteArray("\0\0\1\0", 4))) {
        file.isIcon = true;
        file.error = decodeIcon(bytes, file.images);
        file.pictureIndex = largeIconIndex(file.images);
    } else {
        file.error = QStringLiteral("The file is not a GIF or ICO picture");
    }
    // A decoder that gives no picture has failed, whatever it said.
    if (file.error.isEmpty() && (file.images.isEmpty() || file.picture().isNull()))
        file.error = QStringLiteral("The picture could not be decoded");
    return file;
}

DecodedPicture readPicture(const std::string& path)
{
    QByteArray bytes;
    DecodedPicture file;
    file.error = readFile(path, bytes);
    return file.error.isEmpty() ? decodePicture(bytes) : file;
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

PictureFile readPictureFile(const std::string& path)
{
    const qt::DecodedPicture decoded = qt::readPicture(path);
    PictureFile file;
    file.isIcon = decoded.isIcon;
    file.error = qt::toStd(decoded.error);
    file.pictureIndex = static_cast<std::size_t>(decoded.pictureIndex);
    if (file.error.empty())
        for (const QImage& image : decoded.images)
            file.images.push_back(imageOf(image));
    return file;
}

Picture LoadPicture(const std::string& path)
{
    Journal::write([&] { return "LoadPicture " + path; });
    return pictureOf(path, qt::readPicture(path));
}

Picture LoadStoredPicture(const std::string& name, const unsigned char* bytes, std::size_t size)
{
    Journal::write([&] { return "LoadPicture " + name; });
    return pictureOf(
        name,
        qt::decodePicture(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size))));
}

} // namespace platform
