#include "platform/Picture.h"

#include "platform/Fatal.h"
#include "platform/GifDecoder.h"
#include "platform/Journal.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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

} // namespace

// Opening the file comes first: only a file that cannot be opened is looked at for the reason.
QString readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        if (!info.exists())
            return QStringLiteral("File not found");
        if (info.isDir())
            return QStringLiteral("A folder stands where the file should be");
        return file.errorString();
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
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
    } else {
        file.error = QStringLiteral("The file is not a GIF or ICO picture");
    }
    // A decoder that gives no picture has failed, whatever it said.
    if (file.error.isEmpty() && (file.images.isEmpty() || file.images.constFirst().isNull()))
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
    data->image = file.images.constFirst().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
