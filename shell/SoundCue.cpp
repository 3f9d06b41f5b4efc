// SPDX-License-Identifier: MIT
#include "shell/SoundCue.h"

#include "platform/Sound.h"

// Passes the path to sndPlaySoundA, whose flags make it return at once and play no default sound
// instead.
void PlayCue(const std::string& path, platform::Boolean enabled)
{
    if (enabled == platform::False)
        return;
    platform::sndPlaySoundA(path.c_str(), platform::SND_ASYNC | platform::SND_NODEFAULT);
}
