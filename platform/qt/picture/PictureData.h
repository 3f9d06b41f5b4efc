// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

struct Picture::Data {
    QImage image; // premultiplied 32-bit pixels, or colour indices (a GIF's, as the layer's decoder makes them)
    // Every image of an icon file, until they make its icon at its first use; none for a GIF.
    mutable QList<QImage> iconImages;
    mutable QIcon icon;
    Handle handle = 0;
    std::string path;
    // Made at the picture's first use as a window icon, for the display's pixel ratio then.
    mutable std::vector<std::uint32_t> windowIconProperty;
    mutable qreal windowIconRatio = 0;
};

namespace qt {

// An image of the layer as Qt's, in a copy of its own: colour indices stay indices; a null image where Qt cannot
// make one of that size.
QImage qImageOf(const Image& image);
// The picture's image as Qt draws it; a null image for a null picture.
const QImage& imageOf(const Picture& picture);
// Every image of the file, for use as a window or tray icon.
QIcon iconOf(const Picture& picture);
// The picture's icon as a window manager takes a window's icon (_NET_WM_ICON): for each size of the icon, its width,
// its height and its pixels, unpremultiplied ARGB row by row, as Qt's xcb platform makes them from the icon. Made
// once per picture and display pixel ratio; no values for a null picture.
const std::vector<std::uint32_t>& windowIconProperty(const Picture& picture);

} // namespace qt

} // namespace platform
