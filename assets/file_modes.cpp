// SPDX-License-Identifier: MIT
#include "file_modes.h"

namespace fs = std::filesystem;

// Sets fixed access modes on files and folders that already exist or have just been made.
void makeReadableByAll(const fs::path& file)
{
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

void createFolderForAll(const fs::path& folder)
{
    fs::create_directories(folder);
    // This replaces the mode, so a folder that was there before is changed too.
    fs::permissions(folder,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                        | fs::perms::others_exec);
}
