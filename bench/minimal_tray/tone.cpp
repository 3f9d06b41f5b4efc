// A short tone through Qt Multimedia each time the window shows, as a device plays its cue: with it the
// minimal program holds what any Qt program that has played a sound holds.
#include "bench/minimal_tray/WhenShown.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace {

QByteArray toneSamples(int sampleRate)
{
    const int frames = sampleRate / 5;
    QByteArray samples(frames * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int frame = 0; frame < frames; ++frame)
        out[frame] = qint16(8000 * std::sin(2 * std::numbers::pi * 880 * frame / sampleRate));
    return samples;
}

} // namespace

void whenShown(QWidget* window)
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, window);
    auto* buffer = new QBuffer(sink);
    buffer->setData(toneSamples(format.sampleRate()));
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            sink->deleteLater();
    });
    sink->start(buffer);
}
