// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace platform {

// A decoded picture, shared and immutable: controls and the window icon may hold the same one.
class Picture {
public:
    Picture() = default;

    bool isNull() const { return !data; }
    const QImage& image() const;
    QSize size() const;
    // Every image of the file, for use as a window or tray icon.
    QIcon icon() const;
    Handle handle() const;
    // The file the picture was read from.
    QString path() const;

    // The picture that carries this icon handle, or a null picture.
    static Picture fromHandle(Handle handle);

    friend bool operator==(const Picture& a, const Picture& b) { return a.data == b.data; }

    struct Data;

private:
    friend Picture LoadPicture(const QString& path);
    std::shared_ptr<const Data> data;
};

// What a picture file holds, read and decoded as LoadPicture does but without a display: every image of it, in
// the file's order (one for a GIF), and which of them is the picture; or why it cannot be loaded, in the words of
// LoadPicture's message.
struct PictureFile {
    QList<QImage> images;
    qsizetype pictureIndex = 0;
    bool isIcon = false;
    QString error;

    const QImage& picture() const { return images.at(pictureIndex); }
};
PictureFile readPictureFile(const QString& path);

// Reads the whole file at this moment: an empty text, or why it cannot be read.
QString readFile(const QString& path, QByteArray& bytes);

// Why the file at path could not be read as readFile reads it, short of its size, without reading it; empty when
// it is a regular file that holds something.
QString unreadableFile(const QString& path);

// Reads and decodes the file at this moment (GIF, also interlaced and with transparency; ICO). The picture of an
// icon file is its image of the large icon size, 32 x 32, or the one nearest that size; its icon holds every image.
// A file that cannot be read or decoded ends the program with a message naming it.
Picture LoadPicture(const QString& path);

} // namespace platform
