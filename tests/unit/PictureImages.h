// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QString>

// Every image of a picture file as Qt's readers decode it, in the file's order, in 32-bit ARGB.
inline QList<QImage> imagesOf(const QString& path)
{
    QList<QImage> images;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images << image.convertToFormat(QImage::Format_ARGB32);
    } while (reader.jumpToNextImage());
    return images;
}

// Whether two pictures show the same pixels; clear pixels may differ in their colour.
inline bool samePixels(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_ARGB32), other = b.convertToFormat(QImage::Format_ARGB32);
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb mine = one.pixel(x, y), theirs = other.pixel(x, y);
            if (mine != theirs && (qAlpha(mine) != 0 || qAlpha(theirs) != 0))
                return false;
        }
    return true;
}

// The colours of a picture's opaque pixels.
inline QSet<QRgb> opaqueColours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                colours.insert(picture.pixel(x, y));
    return colours;
}
