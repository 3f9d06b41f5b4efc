// SPDX-License-Identifier: MIT
#include "platform/Sound.h"

#include "platform/Backend.h"
#include "platform/qt/sound/SoundModule.h"

#include <QCoreApplication>
#include <QLibrary>

#include <malloc.h>

#include <cstdio>

namespace platform {

namespace {

// The sound module is loaded at the first call, from beside the program file, and kept for the program's life
// (QLibrary unloads only when told to); a module that cannot be loaded leaves the program silent, with one
// line on standard error to say why.
QFunctionPointer moduleEntry(const char* name)
{
    static QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZORPLET_SOUND_MODULE));
    const QFunctionPointer found = module.resolve(name);
    if (!found)
        std::fprintf(stderr, "No sound: %s\n", qPrintable(module.errorString()));
    return found;
}

PlayWavEntry soundModule()
{
    static const auto entry = reinterpret_cast<PlayWavEntry>(moduleEntry(PlayWavEntryName));
    return entry;
}

} // namespace

void PrepareSound()
{
    if (QCoreApplication::instance())
        soundModule();
    // With the audio libraries in, the start-up is over: the heap it freed goes back to the system, which keeps the
    // resident_10s_shown row of ./bench.sh at its goal.
    malloc_trim(0);
}

bool backend::playSoundFile(const char* path, unsigned)
{
    if (!QCoreApplication::instance())
        return false;
    const PlayWavEntry play = soundModule();
    return play && play(path);
}

std::optional<SoundFormat> readSoundFormat(const char* path)
{
    if (!QCoreApplication::instance())
        return std::nullopt;
    static const auto read = reinterpret_cast<ReadWavEntry>(moduleEntry(ReadWavEntryName));
    SoundFormat format;
    if (!read || !read(path, &format.sampleRate, &format.channels))
        return std::nullopt;
    return format;
}

} // namespace platform
