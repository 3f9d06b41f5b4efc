// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

struct Cue {
    QString file; // as AssetPath takes it
    std::vector<short> samples;
};

// The six sound cues as mono 16-bit samples at kSampleRate.
std::vector<Cue> soundCues();
