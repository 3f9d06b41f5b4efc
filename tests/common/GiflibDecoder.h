// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace giflib {

// The tests' reference for the layer's GIF decoder, on giflib: the first image of a GIF file, with its transparency
// and interlacing, on a clear canvas of the file's logical screen size, as ARGB32 pixels. The whole stream must be
// present, and the picture within the layer's bound: otherwise a null image, and the reason in `error`.
QImage decodeGif(const QByteArray& bytes, QString& error);

} // namespace giflib
