// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The full path of an asset: the program's directory followed by a relative path written with
// backslashes ("\front\red.gif"), which become the native separator.
QString AssetPath(const QString& relativePath);

// The relative path as AssetPath joins it to a directory ("/front/red.gif" here).
QString NativeRelativePath(const QString& relativePath);
