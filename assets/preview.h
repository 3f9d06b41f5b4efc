// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

// Composes every colour scheme's front and back as the window shows them, cut to the
// outline, with the stored images below, and saves the sheet as a PNG, scaled up.
void writePreview(const std::filesystem::path& programDir, const std::filesystem::path& storedDir,
                  const std::filesystem::path& png);
