// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Checks the asset folders in `directory` for everything the device asks of its files, without a display and
// with the program's own readers, and writes to standard output one line per problem (the file relative to the
// directory, and what is wrong), then a summary line; or one line that names the directory when it is not a folder.
// Files the device never reads are not looked at. Gives 0 when all is well, else 1.
int CheckAssets(const std::string& directory);
