// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <filesystem>
#include <vector>

// One picture of an icon or cursor file, stored as a palette bitmap of 1, 4 or 8 bits per
// pixel with an AND mask that is set where the picture is clear.
struct IconPicture {
    QImage image;
    int bitsPerPixel = 8;
};

void writeIcon(const std::filesystem::path& path, const std::vector<IconPicture>& pictures);
// A monochrome cursor: black and white pixels, everything else clear.
void writeCursor(const std::filesystem::path& path, const QImage& image, QPoint hotSpot);
