// SPDX-License-Identifier: MIT
// The sound module: libsndfile and libpulse behind C entries, so that the program can load them once it is up
// instead of before its first window (bench.sh's exec_to_tray).
#include "platform/qt/sound/SoundModule.h"

#include "platform/qt/sound/SoundDecoder.h"
#include "platform/qt/sound/SoundPlayer.h"

#include <QtGlobal>

#include <type_traits>

// Named as PlayWavEntryName says.
extern "C" Q_DECL_EXPORT bool zorpletPlayWav(const char* path)
{
    static_assert(std::is_same_v<decltype(&zorpletPlayWav), PlayWavEntry>);
    // The one player of the program; it goes, with its thread, when the program ends.
    static platform::SoundPlayer player;
    std::optional<platform::PcmClip> clip = platform::decodeWav(path);
    if (clip && player.play(std::move(*clip)))
        return true;
    player.stop();
    return false;
}

// Named as ReadWavEntryName says.
extern "C" Q_DECL_EXPORT bool zorpletReadWav(const char* path, int* sampleRate, int* channels)
{
    static_assert(std::is_same_v<decltype(&zorpletReadWav), ReadWavEntry>);
    // A playable format is told only of a file that the cues' decoder decodes; one that no server plays, from the
    // header alone.
    std::optional<platform::SoundFormat> format;
    if (const std::optional<platform::PcmClip> clip = platform::decodeWav(path))
        format = platform::SoundFormat{clip->sampleRate, clip->channels};
    else if (const auto header = platform::readWavFormat(path); header && !platform::isPlayable(*header))
        format = header;
    if (!format)
        return false;
    *sampleRate = format->sampleRate;
    *channels = format->channels;
    return true;
}
