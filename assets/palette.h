// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <vector>

// An indexed form of an ARGB picture: opaque pixels get palette indices in order of
// first appearance (top to bottom, left to right); clear pixels get no colour of their own.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> colours;
    std::vector<unsigned char> indices; // row by row, top first
    std::vector<bool> clear;            // per pixel: alpha below one half
    bool anyClear = false;
};

// Converts a picture to at most maxColours colours. The seed colours take the first
// indices. Pictures with more colours lose low bits of each channel until they fit.
IndexedImage toIndexed(const QImage& image, int maxColours, const std::vector<QRgb>& seed = {});
