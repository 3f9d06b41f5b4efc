// SPDX-License-Identifier: MIT
#pragma once

#include "face/AssetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// An asset file's path below the program's folder ("front/red.gif"), from the program's own table.
inline QString assetRelative(const std::string& asset)
{
    return QString::fromStdString(asset).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1);
}

// Copies every file of the build's asset folders, as the program's table names them, into the same folders
// below `to`; false when one of them could not be copied.
inline bool copyProgramAssets(const QString& to)
{
    for (const std::string& asset : AssetFiles::all()) {
        const QString relative = assetRelative(asset);
        const QString copy = to + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(copy).path())
            || !QFile::copy(QStringLiteral(ZORPLET_PROGRAM_DIR "/") + relative, copy))
            return false;
    }
    return true;
}
