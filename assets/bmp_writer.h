// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <filesystem>

// Writes an opaque picture as a Windows bitmap file of 24 bits a pixel, bottom row first.
void writeBmp(const std::filesystem::path& path, const QImage& image);
