// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <vector>

struct Cue {
    std::string file; // as AssetPath takes it
    std::vector<short> samples;
};

// The six sound cues as mono 16-bit samples at kSampleRate.
std::vector<Cue> soundCues();
