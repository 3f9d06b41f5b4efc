// SPDX-License-Identifier: MIT
#include "check/AssetCheck.h"

#include "check/FolderFiles.h"
#include "check/PictureRules.h"
#include "check/SoundRules.h"
#include "face/AssetPath.h"
#include "platform/App.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "platform/StandardStreams.h"

#include <vector>

namespace {

// Takes the file list from FolderFiles, puts each entry through the reader for its kind and prints
// the problems as they are found. A cue passes three tests in order, readable, decodable and
// playable, and stops at the first that fails; a picture has to be read before its size and pixels
// are judged. CheckAssets counts the problem lines and turns the count into the summary and the
// return value.
void writeLine(const std::string& line) { platform::WriteStandard(platform::StandardStream::Output, line + '\n'); }

std::vector<std::string> pictureProblems(const FolderFile& file, const std::string& path)
{
    const platform::PictureFile picture = platform::readPictureFile(path);
    // A picture that failed to load has no pixels to judge, so the reader's error is its only
    // problem.
    if (!picture.error.empty())
        return {picture.error};
    return PictureProblems(file, picture.picture());
}

std::vector<std::string> cueProblems(const std::string& path)
{
    // Asked before decoding, because readSoundFormat answers a failure with an empty optional and
    // no reason.
    const std::string unreadable = platform::unreadableFile(path);
    if (!unreadable.empty())
        return {unreadable};
    const std::optional<platform::SoundFormat> format = platform::readSoundFormat(path.c_str());
    if (!format)
        return {"The sound cannot be decoded as a WAV file"};
    const std::string unplayable = UnplayableFormat(*format);
    return unplayable.empty() ? std::vector<std::string>() : std::vector<std::string>{unplayable};
}

std::vector<std::string> problemsOf(const FolderFile& file, const std::string& path)
{
    return file.kind == FolderFile::Cue ? cueProblems(path) : pictureProblems(file, path);
}

std::string summary(std::size_t files, int problems)
{
    const std::string found = problems == 0 ? "no problems"
        : problems == 1                     ? "1 problem"
                                            : std::to_string(problems) + " problems";
    return std::to_string(files) + " files checked, " + found;
}

} // namespace

int CheckAssets(const std::string& directory)
{
    if (const std::string problem = platform::notAFolder(directory); !problem.empty()) {
        writeLine(directory + ": " + problem);
        return 1;
    }
    const std::vector<FolderFile> files = FolderFiles();
    int problems = 0;
    for (const FolderFile& file : files) {
        const std::string relative = NativeRelativePath(file.relativePath);
        for (const std::string& problem : problemsOf(file, directory + relative)) {
            // The first character, which joined the path to the directory above, is dropped for
            // the report; substr throws on an empty path, so each entry needs a non-empty one.
            writeLine(relative.substr(1) + ": " + problem);
            ++problems;
        }
    }
    writeLine(summary(files.size(), problems));
    return problems == 0 ? 0 : 1;
}
