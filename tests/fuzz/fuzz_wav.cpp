// SPDX-License-Identifier: MIT
// The WAV decoder on arbitrary files: no fault, and a clip only in a form that a sound server plays; where the
// module reads a plain WAV file itself, libsndfile reads the same clip from it.
#include "InputFile.h"
#include "platform/qt/sound/PlainWav.h"
#include "platform/qt/sound/SoundDecoder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile input;
    const char* path = input.hold(data, size);
    const std::optional<platform::PcmClip> clip = platform::decodeWav(path);
    if (clip
        && (!platform::isPlayable({clip->sampleRate, clip->channels}) || clip->frames() <= 0
            || clip->samples.size() % (2 * clip->channels) != 0))
        std::abort();

    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    const bool plain = platform::readPlainWav(fd, off_t(size)).has_value();
    ::close(fd);
    if (plain) {
        const std::optional<platform::PcmClip> reference = platform::decodeWavWithLibsndfile(path);
        if (clip.has_value() != reference.has_value()
            || (clip
                && (clip->sampleRate != reference->sampleRate || clip->channels != reference->channels
                    || clip->samples != reference->samples)))
            std::abort();
    }
    return 0;
}
