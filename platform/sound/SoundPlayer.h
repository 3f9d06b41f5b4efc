#pragma once

#include "platform/sound/SoundDecoder.h"

#include <QAudio>
#include <QObject>
#include <QTimer>

class QAudioDevice;
class QAudioSink;

namespace platform {

// Plays one clip at a time on an audio output, asynchronously on the calling thread's event loop.
// Starting a clip cuts off the one still playing.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts the clip on the device and returns at once; false when the device is missing or
    // refuses the clip, which then stays silent.
    bool play(const PcmClip& clip, const QAudioDevice& device);
    void stop();
    bool playing() const { return sink_ != nullptr; }

private:
    void sinkStateChanged(QAudio::State state);

    QAudioSink* sink_ = nullptr;
    QTimer drain_;
};

} // namespace platform
