// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <filesystem>

// Where an asset file lies below the program's directory, from its path as the program's AssetPath takes it.
std::filesystem::path assetFile(const std::filesystem::path& programDir, const std::string& relative);

// Writes the seven asset folders (32 pictures, 6 sounds) into the program's directory.
void writeProgramAssets(const std::filesystem::path& programDir);
// Writes the paths of the asset folders' files below the program's directory, one a line, for the build.
void writeProgramAssetList(const std::filesystem::path& listFile);
// Writes the pictures compiled into the program: design icon, cursors, About picture.
void writeStoredImages(const std::filesystem::path& storedDir);
// Writes the Windows installer's pictures: welcome.bmp (its welcome and finish pages) and header.bmp.
void writeInstallerPictures(const std::filesystem::path& folder);
