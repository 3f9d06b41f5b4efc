// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

// The picture of the device that opens the README: the front in each colour scheme and the back, side by
// side, each cut to the window's outline on a clear background, scaled up twice with every pixel kept sharp.
// Composed from the asset files written before below the program's directory.
void writeDevicePicture(const std::filesystem::path& programDir, const std::filesystem::path& png);
