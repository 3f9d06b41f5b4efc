// SPDX-License-Identifier: MIT
// Plays a fixed sequence of cues through sndPlaySoundA and prints one line per call:
// "wall_us label result call_us": the wall clock in microseconds just before the call, whether
// it played, and how long the call took.
//
// usage: sound_latency FOLDER   (the cue files are written there)

#include "assets/wav_writer.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <vector>

namespace {

struct Tone {
    int ms;
    double hz;
    double level;
};

// Written as the generator writes the cues.
bool writeTone(const QString& path, const Tone& tone)
{
    std::vector<short> samples(std::size_t(kSampleRate) * tone.ms / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            short(std::lrint(32767 * tone.level * std::sin(2 * std::numbers::pi * tone.hz * double(i) / kSampleRate)));
    try {
        writeWav(QFile::encodeName(path).toStdString(), samples);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

long long wallMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

struct Step {
    int atMs;
    const char* label;
    const char* file;
};

// A full 600 ms cue; a 600 ms cue cut after 30 ms by a 200 ms one; ten 100 ms ticks; the tick
// file replaced by a 300 ms one before the last cue.
const Step steps[] = {
    {500, "full", "long.wav"},  {2000, "cut-first", "long.wav"}, {2030, "cut-second", "short.wav"},
    {3000, "tick", "tick.wav"}, {3400, "tick", "tick.wav"},      {3800, "tick", "tick.wav"},
    {4200, "tick", "tick.wav"}, {4600, "tick", "tick.wav"},      {5000, "tick", "tick.wav"},
    {5400, "tick", "tick.wav"}, {5800, "tick", "tick.wav"},      {6200, "tick", "tick.wav"},
    {6600, "tick", "tick.wav"}, {7500, "replaced", "tick.wav"},
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_latency FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!writeTone(folder.filePath("long.wav"), {600, 440, 0.3})
        || !writeTone(folder.filePath("short.wav"), {200, 880, 0.9})
        || !writeTone(folder.filePath("tick.wav"), {100, 660, 0.6})) {
        std::fprintf(stderr, "sound_latency: cannot write the cue files\n");
        return 1;
    }

    for (const Step& step : steps) {
        QTimer::singleShot(step.atMs, Qt::PreciseTimer, [&folder, step] {
            if (QByteArrayView(step.label) == "replaced")
                writeTone(folder.filePath("tick.wav"), {300, 660, 0.6});
            const QByteArray path = QFile::encodeName(folder.filePath(step.file));
            const long long at = wallMicroseconds();
            const bool played =
                platform::sndPlaySoundA(path.constData(), platform::SND_ASYNC | platform::SND_NODEFAULT);
            std::printf("%lld %s %d %lld\n", at, step.label, played ? 1 : 0, wallMicroseconds() - at);
            std::fflush(stdout);
        });
    }
    QTimer::singleShot(8500, &app, &QCoreApplication::quit);
    return app.exec();
}
