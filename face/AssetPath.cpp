// SPDX-License-Identifier: MIT
#include "face/AssetPath.h"

#include "platform/App.h"

QString AssetPath(const QString& relativePath)
{
    return platform::ProgramDirectory() + NativeRelativePath(relativePath);
}

QString NativeRelativePath(const QString& relativePath)
{
    QString relative = relativePath;
#ifndef Q_OS_WIN
    // The relative paths are written with backslashes. Only they are rewritten: the program's
    // folder may hold any character, a backslash too.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return relative;
}
