// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

bool looksLikeGif(const QByteArray& bytes);

// Decodes the first image of a GIF file, with its transparency and interlacing, onto a canvas
// of the file's logical screen size. The whole stream must be present: a truncated or damaged
// file gives a null image and the reason in `error`. The canvas holds colour indices (Indexed8, a
// table of 256 colours each opaque or clear) wherever an index is free for its clear pixels, and
// premultiplied 32-bit pixels otherwise.
QImage decodeGif(const QByteArray& bytes, QString& error);

} // namespace platform
