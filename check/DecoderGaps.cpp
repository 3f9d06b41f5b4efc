#include "check/DecoderGaps.h"

#include <QFile>

#include <sys/stat.h>

namespace {

constexpr int lowestRate = 1000;
constexpr int highestRate = 384000;
constexpr int mostChannels = 32;

} // namespace

QString NotARegularFile(const QString& path)
{
    // A missing file or a folder is the readers' to report.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return {};
    return QStringLiteral("Not a regular file (a FIFO, a device or a socket)");
}

QString UnplayableFormat(const platform::SoundFormat& format)
{
    if (format.sampleRate >= lowestRate && format.sampleRate <= highestRate && format.channels >= 1
        && format.channels <= mostChannels)
        return {};
    const QString channels =
        format.channels == 1 ? QStringLiteral("1 channel") : QStringLiteral("%1 channels").arg(format.channels);
    return QStringLiteral("The sound is %1 Hz in %2; the sound output plays %3 to %4 Hz in 1 to %5 channels")
        .arg(format.sampleRate)
        .arg(channels)
        .arg(lowestRate)
        .arg(highestRate)
        .arg(mostChannels);
}
