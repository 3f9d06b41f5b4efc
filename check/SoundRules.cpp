// SPDX-License-Identifier: MIT
#include "check/SoundRules.h"

// Explains in words why a cue's format is refused, or gives an empty text when
// platform::isPlayable accepts it; the limits quoted come from the platform's constants, not from
// numbers repeated here.
std::string UnplayableFormat(const platform::SoundFormat& format)
{
    if (platform::isPlayable(format))
        return {};
    const std::string channels = format.channels == 1 ? "1 channel" : std::to_string(format.channels) + " channels";
    return "The sound is " + std::to_string(format.sampleRate) + " Hz in " + channels + "; the sound output plays "
        + std::to_string(platform::lowestSampleRate) + " to " + std::to_string(platform::highestSampleRate)
        + " Hz in 1 to " + std::to_string(platform::mostChannels) + " channels";
}
