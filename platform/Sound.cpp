#include "platform/Sound.h"

#include "platform/Journal.h"
#include "platform/SoundDecoder.h"
#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace platform {

namespace {

// The one player of the program, owned by the application so that it goes before Qt does.
SoundPlayer* player()
{
    static QPointer<SoundPlayer> instance;
    if (!instance && QCoreApplication::instance())
        instance = new SoundPlayer(QCoreApplication::instance());
    return instance;
}

} // namespace

bool sndPlaySoundA(const char* path, unsigned flags)
{
    Journal::write([&] { return QStringLiteral("sndPlaySoundA %1 %2").arg(QString::fromLocal8Bit(path)).arg(flags); });
    SoundPlayer* const cues = player();
    if (!cues)
        return false;
    cues->stop();
    const std::optional<PcmClip> clip = decodeWav(path);
    return clip && cues->play(*clip, QMediaDevices::defaultAudioOutput());
}

} // namespace platform
