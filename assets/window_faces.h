// SPDX-License-Identifier: MIT
#pragma once

#include "face/ColorSchemes.h"

#include <QImage>

#include <filesystem>
#include <string>

// The device's window as it shows each face, composed from the asset files written before below the
// program's directory, in the window's stacking order, and cut to the window's outline: every pixel
// outside it takes the colour `outside`.
namespace window_faces {

inline constexpr int kNoButton = -1;

// A picture file, in 32-bit ARGB.
QImage load(const std::filesystem::path& path);
// An asset file by its path as the program's AssetPath takes it.
QImage load(const std::filesystem::path& programDir, const std::string& relative);

// The front with the menu icon litIcon lit, character frame 0 or 1, and button pressedButton (0 to 2 for
// A to C, or kNoButton) pressed.
QImage front(const std::filesystem::path& programDir, const ColorScheme& scheme, int litIcon, int frame,
             int pressedButton, QRgb outside);
QImage back(const std::filesystem::path& programDir, const ColorScheme& scheme, bool resetPressed, QRgb outside);

} // namespace window_faces
