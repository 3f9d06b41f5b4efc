// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <vector>

inline constexpr int kSampleRate = 44100;

// Writes mono 16-bit PCM samples at kSampleRate as a WAV file.
void writeWav(const std::filesystem::path& path, const std::vector<short>& samples);
