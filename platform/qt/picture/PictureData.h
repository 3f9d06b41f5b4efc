// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <QIcon>
#include <QImage>

namespace platform {

struct Picture::Data {
    QImage image; // premultiplied, ready to draw
    QIcon icon;   // every image of an icon file; empty for a GIF
    Handle handle = 0;
    std::string path;
};

namespace qt {

// The picture's image as Qt draws it; a null image for a null picture.
const QImage& imageOf(const Picture& picture);
// Every image of the file, for use as a window or tray icon.
QIcon iconOf(const Picture& picture);

} // namespace qt

} // namespace platform
