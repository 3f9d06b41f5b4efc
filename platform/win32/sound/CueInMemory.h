// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

inline constexpr unsigned long long mostCueBytes = 256ull * 1024 * 1024;

// The WAV file at path (UTF-8, opened by its UTF-16 name, so that no folder's name is lost to the ANSI code page), read
// whole and laid out anew for winmm to play from memory: "RIFF", "WAVE", its format chunk and its data chunk, each
// length true to the bytes that follow; a data chunk cut short by the file's end is taken as far as it goes. winmm
// reads a sound in memory by its own lengths alone, so no length may point past the copy. Nothing when the file is not
// a regular file of at most mostCueBytes, or holds no format chunk before a data chunk.
std::optional<std::vector<unsigned char>> readCueInMemory(const std::string& path);

} // namespace platform::win32
