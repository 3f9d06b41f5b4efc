// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Fatal.h"
#include "platform/GifDecoder.h"
#include "platform/Journal.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

namespace platform {

struct Picture::Data {
    QImage image;
    QIcon icon; // every image of an icon file; empty for a GIF
    Handle handle = 0;
    QString path;
};

namespace {

// Icon handles stay valid while some control or window still holds the picture.
std::map<Handle, std::weak_ptr<const Picture::Data>>& handleTable()
{
    static std::map<Handle, std::weak_ptr<const Picture::Data>> table;
    return table;
}

// Far more than any picture of the device takes; a larger file is refused unread.
constexpr qint64 maxPictureBytes = 16 * 1024 * 1024;

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// Opening the file comes first: only a file that cannot be opened is looked at for the reason. The open does
// not wait, so that a FIFO or a device in the file's place cannot hold the program; only a regular file stays
// open, in fd, with its facts in info.
QString openRegularFile(const QString& path, int& fd, struct stat& info)
{
    fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("File not found");
        return qt_error_string(errno);
    }
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = qt_error_string(errno);
    else if (S_ISDIR(info.st_mode))
        problem = QStringLiteral("A folder stands where the file should be");
    else if (!S_ISREG(info.st_mode))
        problem = QStringLiteral("A FIFO or a device stands where the file should be");
    if (!problem.isEmpty()) {
        ::close(fd);
        fd = -1;
    }
    return problem;
}

} // namespace

QString unreadableFile(const QString& path)
{
    int fd = -1;
    struct stat info { };
    const QString problem = openRegularFile(path, fd, info);
    if (!problem.isEmpty())
        return problem;
    ::close(fd);
    return info.st_size == 0 ? QStringLiteral("The file is empty") : QString();
}

// Only a regular file is read, and no further than the bound.
QString readFile(const QString& path, QByteArray& bytes)
{
    // The pictures stored in the program itself are resources, in its memory.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return QStringLiteral("File not found");
        bytes = resource.readAll();
        return {};
    }
    int fd = -1;
    struct stat info { };
    if (const QString problem = openRegularFile(path, fd, info); !problem.isEmpty())
        return problem;
    const FdCloser closer{fd};
    if (info.st_size > maxPictureBytes)
        return QStringLiteral("The file is far larger than any picture");

    // The file may have grown since, so the bound holds for the reading too.
    bytes.reserve(info.st_size);
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return qt_error_string(errno);
        if (count == 0)
            break;
        bytes.append(chunk, count);
        if (bytes.size() > maxPictureBytes)
            return QStringLiteral("The file is far larger than any picture");
    }
    if (bytes.isEmpty())
        return QStringLiteral("The file is empty");
    return {};
}

namespace {

// Decodes one image per entry of an icon file; the first one is the picture.
QString decodeIcon(const QByteArray& bytes, QList<QImage>& images)
{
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

// The image of an icon file that stands for the file, as the system's large icons are: the first one of the size
// nearest to theirs.
qsizetype largeIconIndex(const QList<QImage>& images)
{
    constexpr QSize LargeIcon(32, 32);
    auto distance = [&](const QImage& image) {
        return std::abs(image.width() - LargeIcon.width()) + std::abs(image.height() - LargeIcon.height());
    };
    const auto nearest = std::min_element(images.begin(), images.end(),
                                          [&](const QImage& a, const QImage& b) { return distance(a) < distance(b); });
    return nearest - images.begin();
}

} // namespace

const QImage& Picture::image() const
{
    static const QImage none;
    return data ? data->image : none;
}

QSize Picture::size() const { return image().size(); }
QIcon Picture::icon() const
{
    if (!data)
        return {};
    return data->icon.isNull() ? QIcon(QPixmap::fromImage(data->image)) : data->icon;
}
Handle Picture::handle() const { return data ? data->handle : 0; }
QString Picture::path() const { return data ? data->path : QString(); }

Picture Picture::fromHandle(Handle handle)
{
    Picture picture;
    const auto found = handleTable().find(handle);
    if (found != handleTable().end())
        picture.data = found->second.lock();
    return picture;
}

PictureFile readPictureFile(const QString& path)
{
    PictureFile file;
    QByteArray bytes;
    file.error = readFile(path, bytes);
    if (!file.error.isEmpty())
        return file;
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

Picture LoadPicture(const QString& path)
{
    Journal::write([&] { return QStringLiteral("LoadPicture ") + path; });

    const PictureFile file = readPictureFile(path);
    if (!file.error.isEmpty())
        Fatal(QStringLiteral("Cannot load the picture \"%1\": %2.").arg(path, file.error));

    auto data = std::make_shared<Picture::Data>();
    data->image = file.picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (file.isIcon)
        for (const QImage& image : file.images)
            data->icon.addPixmap(QPixmap::fromImage(image));
    data->handle = newHandle();
    data->path = path;
    auto& table = handleTable();
    for (auto it = table.begin(); it != table.end();)
        it = it->second.expired() ? table.erase(it) : std::next(it);
    table[data->handle] = data;

    Picture picture;
    picture.data = std::move(data);
    return picture;
}

} // namespace platform
