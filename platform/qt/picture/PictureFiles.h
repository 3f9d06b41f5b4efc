// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <string>

namespace platform::qt {

// A picture file as Qt's images: every image of it, in the file's order (one for a GIF), and which of them is the
// picture; or why it cannot be loaded.
struct DecodedPicture {
    QList<QImage> images;
    qsizetype pictureIndex = 0;
    bool isIcon = false;
    QString error;

    const QImage& picture() const { return images.at(pictureIndex); }
};
DecodedPicture decodePicture(const QByteArray& bytes);
// Reads the whole file at this moment, only a regular file and no further than the bound of a picture, then
// decodes it.
DecodedPicture readPicture(const std::string& path);

} // namespace platform::qt
