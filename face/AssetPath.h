// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The full path of an asset: the program's directory followed by a relative path written with
// backslashes ("\front\red.gif"), which become the native separator.
std::string AssetPath(const std::string& relativePath);

// The relative path as AssetPath joins it to a directory ("/front/red.gif" here).
std::string NativeRelativePath(const std::string& relativePath);
