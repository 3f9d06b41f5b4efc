// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <string>

namespace platform::qt {

// A picture file as Qt's images: every image of it (one for a GIF; the first is the picture), or why it cannot be
// loaded.
struct DecodedPicture {
    QList<QImage> images;
    bool isIcon = false;
    QString error;
};
DecodedPicture decodePicture(const QByteArray& bytes);
// Reads the file at this moment, then decodes it.
DecodedPicture readPicture(const std::string& path);

// Reads the whole file at this moment: an empty text, or why it cannot be read. Only a regular file is read, and no
// further than the bound of a picture.
QString readFile(const std::string& path, QByteArray& bytes);

} // namespace platform::qt
