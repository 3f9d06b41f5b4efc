// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

// Whoever runs the program reads these files, and that need not be who built it: every file the
// generator writes is 0644 and every folder it makes 0755, whatever the umask or a library's default.
void makeReadableByAll(const std::filesystem::path& file);
void createFolderForAll(const std::filesystem::path& folder);
