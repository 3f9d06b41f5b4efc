// SPDX-License-Identifier: MIT
// The WAV decoder on arbitrary files: no fault, and a clip only in a form that a sound server plays.
#include "InputFile.h"
#include "platform/qt/sound/SoundDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile input;
    const std::optional<platform::PcmClip> clip = platform::decodeWav(input.hold(data, size));
    if (clip
        && (!platform::isPlayable({clip->sampleRate, clip->channels}) || clip->frames() <= 0
            || clip->samples.size() % (2 * clip->channels) != 0))
        std::abort();
    return 0;
}
