#pragma once

#include <QString>

// The full path of an asset: the program's directory followed by a relative path written with
// backslashes ("\front\red.gif"), which become the native separator.
QString AssetPath(const QString& relativePath);
