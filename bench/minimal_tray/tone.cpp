// SPDX-License-Identifier: MIT
// A short tone through libpulse each time the window shows, as a device plays its cue: with it the minimal
// program holds what any program that has played a sound through the sound server holds.
#include "bench/minimal_tray/WhenShown.h"

#include <pulse/simple.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr int sampleRate = 44100;

std::vector<short> toneSamples()
{
    std::vector<short> samples(sampleRate / 5);
    for (std::size_t frame = 0; frame < samples.size(); ++frame)
        samples[frame] = short(8000 * std::sin(2 * std::numbers::pi * 880 * double(frame) / sampleRate));
    return samples;
}

void playTone()
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, sampleRate, 1};
    pa_simple* stream =
        pa_simple_new(nullptr, "minimal tray", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, nullptr, nullptr);
    if (!stream)
        return;
    const std::vector<short> samples = toneSamples();
    if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(short), nullptr) == 0)
        pa_simple_drain(stream, nullptr);
    pa_simple_free(stream);
}

} // namespace

void whenShown(QWidget*) { std::thread(playTone).detach(); }
