// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/sound/SoundDecoder.h"

#include <sys/types.h>

#include <optional>

namespace platform {

// A WAV file in its plainest form, as the program's own cues are: "RIFF", "WAVE", a format chunk of 16 or 18 bytes
// for integer samples of 8, 16, 24 or 32 bits at a rate and channel count that a sound server plays, then the data
// chunk, the last of the file (or cut short). The sound module reads these itself, so that libsndfile's general
// reader is never paged in for a cue of ours, which keeps bench.sh's resident_10s_shown clear of its goal.
struct PlainWav {
    SoundFormat format;
    int bytesPerSample = 0;
    off_t dataOffset = 0;
    qint64 frames = 0;
};

// The layout of the regular file open on fd, of fileSize bytes, if it is a plain WAV file holding frames;
// nothing for any other file, which libsndfile may still read.
std::optional<PlainWav> readPlainWav(int fd, off_t fileSize);

// The samples of a plain WAV file as 16-bit PCM, each turned into the float that libsndfile reads for it and that
// into 16 bits by toInt16, so that both readers give the same clip; nothing when the file cannot be read.
std::optional<PcmClip> decodePlainWav(int fd, const PlainWav& wav);

} // namespace platform
