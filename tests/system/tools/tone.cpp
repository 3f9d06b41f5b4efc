// SPDX-License-Identifier: MIT
// Writes a WAV file as the generator writes the cues (mono 16-bit, 44100 Hz): some silence, then a 1 kHz sine tone at
// the given level (0 to 1).
//
// usage: zs_tone FILE SILENCE_MS TONE_MS LEVEL

#include "assets/wav_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zs_tone FILE SILENCE_MS TONE_MS LEVEL\n");
        return 2;
    }
    const long silence = std::atol(argv[2]) * kSampleRate / 1000;
    const long tone = std::atol(argv[3]) * kSampleRate / 1000;
    const double level = std::atof(argv[4]);
    std::vector<short> samples(std::size_t(silence + tone), 0);
    for (long i = 0; i < tone; ++i)
        samples[std::size_t(silence + i)] =
            short(std::lrint(32767 * level * std::sin(2 * std::numbers::pi * 1000 * double(i) / kSampleRate)));
    try {
        writeWav(argv[1], samples);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zs_tone: %s\n", error.what());
        return 1;
    }
    return 0;
}
