// SPDX-License-Identifier: MIT
// Writes a mono 16-bit 44100 Hz WAV file: some silence, then a 1 kHz sine tone at the given level (0 to 1).
//
// usage: zs_tone FILE SILENCE_MS TONE_MS LEVEL

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zs_tone FILE SILENCE_MS TONE_MS LEVEL\n");
        return 2;
    }
    constexpr int sampleRate = 44100;
    const long silence = std::atol(argv[2]) * sampleRate / 1000;
    const long tone = std::atol(argv[3]) * sampleRate / 1000;
    const double level = std::atof(argv[4]);
    std::vector<double> samples(std::size_t(silence + tone), 0.0);
    for (long i = 0; i < tone; ++i)
        samples[std::size_t(silence + i)] = level * std::sin(2 * std::numbers::pi * 1000 * double(i) / sampleRate);

    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "zs_tone: cannot write %s\n", argv[1]);
        return 1;
    }
    const auto frames = sf_count_t(samples.size());
    const bool written = sf_writef_double(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written ? 0 : 1;
}
