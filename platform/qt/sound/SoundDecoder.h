// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Sound.h"

#include <QByteArray>

#include <optional>

namespace platform {

// A sound ready for the output device: interleaved signed 16-bit samples in native byte order.
struct PcmClip {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;

    qint64 frames() const { return samples.size() / qint64(sizeof(qint16) * channels); }
};

// The whole cue is held in memory while it plays; a file far longer than any cue is refused rather than exhausting
// the memory. This is about 25 minutes of stereo sound at 44.1 kHz.
inline constexpr qint64 mostClipSamples = qint64(128) * 1024 * 1024;

// A sample in [-1, 1] as a 16-bit sample, beyond that clipped.
qint16 toInt16(float sample);

// The rate and channel count that the header of the WAV file at path (in the local 8-bit encoding) gives,
// playable or not; nothing when the path is not a regular file, is not a WAV file or holds no frames.
std::optional<SoundFormat> readWavFormat(const char* path);

// Reads and decodes the WAV file at path into 16-bit PCM at the file's own rate and channel count. Returns
// nothing where readWavFormat does, for a format that is not playable, and when the file cannot be decoded.
std::optional<PcmClip> decodeWav(const char* path);

// What libsndfile alone decodes of the file: decodeWav reads plain WAV files itself (PlainWav.h), every other file
// as this does, and both give the same clip of a plain file.
std::optional<PcmClip> decodeWavWithLibsndfile(const char* path);

} // namespace platform
