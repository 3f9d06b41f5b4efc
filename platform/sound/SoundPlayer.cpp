#include "platform/sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

namespace platform {

namespace {

// The sink reports IdleState once it has handed the last sample to the sound server, which
// still holds up to ~170 ms of them; stopping the sink then would cut that tail off.
constexpr int drainMs = 250;

QAudioFormat formatOf(const PcmClip& clip)
{
    QAudioFormat format;
    format.setSampleRate(clip.sampleRate);
    format.setChannelCount(clip.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
{
    drain_.setSingleShot(true);
    drain_.setInterval(drainMs);
    connect(&drain_, &QTimer::timeout, this, &SoundPlayer::stop);
}

SoundPlayer::~SoundPlayer() { stop(); }

bool SoundPlayer::play(const PcmClip& clip, const QAudioDevice& device)
{
    stop();
    const QAudioFormat format = formatOf(clip);
    if (device.isNull() || !device.isFormatSupported(format))
        return false;

    sink_ = new QAudioSink(device, format, this);
    auto* buffer = new QBuffer(sink_);
    buffer->setData(clip.samples);
    buffer->open(QIODevice::ReadOnly);
    connect(sink_, &QAudioSink::stateChanged, this, &SoundPlayer::sinkStateChanged);
    sink_->start(buffer);
    // A sink that fails to open may already have reported StoppedState, and so be gone.
    if (sink_ && sink_->error() == QAudio::NoError)
        return true;
    stop();
    return false;
}

void SoundPlayer::stop()
{
    drain_.stop();
    if (!sink_)
        return;
    QAudioSink* sink = std::exchange(sink_, nullptr);
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}

void SoundPlayer::sinkStateChanged(QAudio::State state)
{
    if (state == QAudio::IdleState)
        drain_.start();
    else if (state == QAudio::StoppedState)
        stop();
}

} // namespace platform
