// SPDX-License-Identifier: MIT
#include "face/AssetPath.h"

#include "platform/App.h"

#include <algorithm>

std::string AssetPath(const std::string& relativePath)
{
    return platform::ProgramDirectory() + NativeRelativePath(relativePath);
}

std::string NativeRelativePath(const std::string& relativePath)
{
    std::string relative = relativePath;
#ifndef _WIN32
    // The relative paths are written with backslashes. Only they are rewritten: the program's
    // folder may hold any character, a backslash too.
    std::replace(relative.begin(), relative.end(), '\\', '/');
#endif
    return relative;
}
