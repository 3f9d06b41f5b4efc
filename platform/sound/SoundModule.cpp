// The sound module: Qt Multimedia and libsndfile behind one C entry, so that the program can load them
// once it is up instead of before its first window.
#include "platform/sound/SoundModule.h"

#include "platform/sound/SoundDecoder.h"
#include "platform/sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#include <type_traits>

namespace {

// The one player of the program, owned by the application so that it goes before Qt does.
platform::SoundPlayer* player()
{
    static QPointer<platform::SoundPlayer> instance;
    if (!instance && QCoreApplication::instance())
        instance = new platform::SoundPlayer(QCoreApplication::instance());
    return instance;
}

} // namespace

// Named as PlayWavEntryName says.
extern "C" Q_DECL_EXPORT bool zorpletPlayWav(const char* path)
{
    static_assert(std::is_same_v<decltype(&zorpletPlayWav), PlayWavEntry>);
    platform::SoundPlayer* const cues = player();
    if (!cues)
        return false;
    cues->stop();
    const std::optional<platform::PcmClip> clip = platform::decodeWav(path);
    return clip && cues->play(*clip, QMediaDevices::defaultAudioOutput());
}

// Named as ReadWavEntryName says.
extern "C" Q_DECL_EXPORT bool zorpletReadWav(const char* path, int* sampleRate, int* channels)
{
    static_assert(std::is_same_v<decltype(&zorpletReadWav), ReadWavEntry>);
    // A playable format is told only of a file that the cues' decoder decodes.
    const std::optional<platform::WavFormat> format = platform::readWavFormat(path);
    if (!format || (platform::isPlayable(*format) && !platform::decodeWav(path)))
        return false;
    *sampleRate = format->sampleRate;
    *channels = format->channels;
    return true;
}
