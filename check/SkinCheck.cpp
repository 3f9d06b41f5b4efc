// SPDX-License-Identifier: MIT
#include "check/SkinCheck.h"

#include "check/DecoderGaps.h"
#include "check/PictureRules.h"
#include "check/SkinFiles.h"
#include "face/AssetPath.h"
#include "platform/Picture.h"
#include "platform/Sound.h"

#include <QFile>
#include <QTextStream>

namespace {

// Runs each file that SkinFiles lists through the reader for its kind and writes the problems to
// the caller's stream, then a summary. Pictures go on to PictureProblems once they have loaded;
// cues are tested for being readable, decodable and playable, and stop at the first failure. Each
// problem written adds to the count on which the summary and the return value rest.
QStringList pictureProblems(const SkinFile& file, const QString& path)
{
    const platform::PictureFile picture = platform::readPictureFile(path);
    if (!picture.error.isEmpty())
        return {picture.error};
    return PictureProblems(file, picture.picture());
}

QStringList cueProblems(const QString& path)
{
    // Asked first because it gives a reason in words, while a failed readSoundFormat gives only an
    // empty optional.
    const QString unreadable = platform::unreadableFile(path);
    if (!unreadable.isEmpty())
        return {unreadable};
    // The sound reader takes a C string, so the path is encoded as the file system expects; the
    // temporary byte array lives until the call has returned.
    const std::optional<platform::SoundFormat> format = platform::readSoundFormat(QFile::encodeName(path).constData());
    if (!format)
        return {QStringLiteral("The sound cannot be decoded as a WAV file")};
    const QString unplayable = UnplayableFormat(*format);
    return unplayable.isEmpty() ? QStringList() : QStringList{unplayable};
}

QStringList problemsOf(const SkinFile& file, const QString& path)
{
    return file.kind == SkinFile::Cue ? cueProblems(path) : pictureProblems(file, path);
}

QString summary(qsizetype files, int problems)
{
    const QString found = problems == 0 ? QStringLiteral("no problems")
        : problems == 1                 ? QStringLiteral("1 problem")
                                        : QStringLiteral("%1 problems").arg(problems);
    return QStringLiteral("%1 files checked, %2").arg(files).arg(found);
}

} // namespace

int CheckSkin(const QString& directory, QTextStream& out)
{
    const std::vector<SkinFile> files = SkinFiles();
    int problems = 0;
    for (const SkinFile& file : files) {
        const QString relative = NativeRelativePath(file.relativePath);
        for (const QString& problem : problemsOf(file, directory + relative)) {
            // mid(1) leaves off the leading character that joined the path to the directory.
            out << relative.mid(1) << ": " << problem << '\n';
            ++problems;
        }
    }
    out << summary(qsizetype(files.size()), problems) << '\n';
    return problems == 0 ? 0 : 1;
}
