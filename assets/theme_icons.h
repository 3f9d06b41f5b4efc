// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <vector>

// Writes the design icon as SIZE.png into iconDir for each of the sizes.
void writeThemeIcons(const std::filesystem::path& iconDir, const std::vector<int>& sizes);
