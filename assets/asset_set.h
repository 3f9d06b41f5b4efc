#pragma once

#include <filesystem>

// Writes the seven asset folders (32 pictures, 6 sounds) into the program's directory.
void writeProgramAssets(const std::filesystem::path& programDir);
// Writes the pictures compiled into the program: design icon, cursors, About picture.
void writeStoredImages(const std::filesystem::path& storedDir);
