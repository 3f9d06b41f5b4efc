// The WAV decoder on arbitrary files: no fault, and a clip only in a form that a sound server plays.
#include "InputFile.h"
#include "platform/sound/SoundDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile input;
    const std::optional<platform::PcmClip> clip = platform::decodeWav(input.hold(data, size));
    if (clip
        && (clip->sampleRate < 1000 || clip->sampleRate > 384000 || clip->channels < 1 || clip->channels > 32
            || clip->frames() <= 0 || clip->samples.size() % (2 * clip->channels) != 0))
        std::abort();
    return 0;
}
