#include "face/AssetPath.h"

#include "platform/App.h"

#include <QDir>

QString AssetPath(const QString& relativePath)
{
    QString path = platform::ProgramDirectory() + relativePath;
#ifndef Q_OS_WIN
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return path;
}
