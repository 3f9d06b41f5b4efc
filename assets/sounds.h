#pragma once

#include <string>
#include <vector>

struct Cue {
    std::string file;
    std::vector<short> samples;
};

// The six sound cues as mono 16-bit samples at kSampleRate.
std::vector<Cue> soundCues();
