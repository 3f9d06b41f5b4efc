// SPDX-License-Identifier: MIT
#include "sounds.h"

#include "wav_writer.h"

#include "face/AssetFiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// One tone of a cue: a square-ish wave gliding from one pitch to another, then silence.
struct Tone {
    double fromHz;
    double toHz;
    double milliseconds;
    double restMilliseconds;
};

struct CueScore {
    // Points at a name owned by AssetFiles, which must outlive its use here; soundCues copies the
    // text.
    const std::string* file;
    std::vector<Tone> tones;
};

const CueScore kScores[] = {
    {&AssetFiles::beepCue, {{4000, 4000, 70, 0}}},
    {&AssetFiles::switchCue, {{2400, 2400, 55, 15}, {3600, 3600, 70, 0}}},
    {&AssetFiles::restoreCue, {{2000, 2000, 50, 12}, {2520, 2520, 50, 12}, {3000, 3000, 80, 0}}},
    {&AssetFiles::hideCue, {{3200, 1400, 180, 0}}},
    {&AssetFiles::turnCue, {{1600, 3400, 110, 0}}},
    {&AssetFiles::resetCue, {{3000, 3000, 45, 45}, {3000, 3000, 45, 0}}},
};

// Half of full scale, about -6 dBFS.
constexpr double kPeak = 0.5;
constexpr double kEdgeMilliseconds = 3.0;
// How hard the sine is squeezed towards a square: harder gives more buzz.
constexpr double kSquareness = 4.0;

// Appends to out, so the tones of a cue follow one another in the order of its score. Each tone
// starts its wave afresh at phase 0.
void render(const Tone& tone, std::vector<short>& out)
{
    const int count = int(std::lround(tone.milliseconds * kSampleRate / 1000.0));
    // 132 samples at 44100 Hz, the length of the fade at either end.
    const int edge = int(kEdgeMilliseconds * kSampleRate / 1000.0);
    const double norm = std::tanh(kSquareness);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double progress = double(i) / count;
        const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * progress;
        // Summing the phase step by step keeps the wave unbroken while the pitch glides; computing
        // it from the current pitch alone would distort the glide.
        phase += 2.0 * std::numbers::pi * hz / kSampleRate;
        // The smallest of the three wins: a rise from 0, full level, a fall back to 0. Starting
        // and ending at 0 avoids clicks.
        const double envelope = std::min({1.0, double(i) / edge, double(count - 1 - i) / edge});
        // Dividing by tanh(kSquareness) brings the squeezed wave's peaks back to 1, so changing
        // the squareness leaves the peak level alone.
        const double wave = std::tanh(kSquareness * std::sin(phase)) / norm;
        // The peak is about 16384, well within a short.
        out.push_back(short(std::lround(32767.0 * kPeak * envelope * wave)));
    }
    // Silence is added as zero samples: 15 ms gives 662, and a rest of 0 adds none.
    out.insert(out.end(), size_t(std::lround(tone.restMilliseconds * kSampleRate / 1000.0)), 0);
}

} // namespace

std::vector<Cue> soundCues()
{
    std::vector<Cue> cues;
    for (const CueScore& score : kScores) {
        Cue cue{*score.file, {}};
        for (const Tone& tone : score.tones)
            render(tone, cue.samples);
        cues.push_back(std::move(cue));
    }
    return cues;
}
