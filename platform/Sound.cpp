#include "platform/Sound.h"

#include "platform/Journal.h"
#include "platform/sound/SoundModule.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

namespace platform {

namespace {

// Loaded at the first call, from beside the program file, and kept for the program's life (QLibrary
// unloads only when told to); a module that cannot be loaded leaves the program silent, with one line
// on standard error to say why.
PlayWavEntry soundModule()
{
    static const PlayWavEntry entry = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZORPLET_SOUND_MODULE));
        const auto found = reinterpret_cast<PlayWavEntry>(module.resolve(PlayWavEntryName));
        if (!found)
            std::fprintf(stderr, "No sound: %s\n", qPrintable(module.errorString()));
        return found;
    }();
    return entry;
}

} // namespace

void PrepareSound()
{
    if (QCoreApplication::instance())
        soundModule();
}

bool sndPlaySoundA(const char* path, unsigned flags)
{
    Journal::write([&] { return QStringLiteral("sndPlaySoundA %1 %2").arg(QString::fromLocal8Bit(path)).arg(flags); });
    if (!QCoreApplication::instance())
        return false;
    const PlayWavEntry play = soundModule();
    return play && play(path);
}

} // namespace platform
