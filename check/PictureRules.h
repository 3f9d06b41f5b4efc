// SPDX-License-Identifier: MIT
#pragma once

#include "check/FolderFiles.h"
#include "platform/Picture.h"

#include <string>
#include <vector>

// What keeps a decoded picture from looking right in its place on the face, one text per problem: a size other
// than the design size; for a front face, pixels that are not clear over the LCD window or not opaque elsewhere
// inside the outline; for a back face, pixels inside the outline that are not opaque.
std::vector<std::string> PictureProblems(const FolderFile& file, const platform::Image& picture);
