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

// The rate and channel count that the header of the WAV file at path (in the local 8-bit encoding) gives,
// playable or not; nothing when the path is not a regular file, is not a WAV file or holds no frames.
std::optional<SoundFormat> readWavFormat(const char* path);

// Reads and decodes the WAV file at path into 16-bit PCM at the file's own rate and channel count. Returns
// nothing where readWavFormat does, for a format that is not playable, and when the file cannot be decoded.
std::optional<PcmClip> decodeWav(const char* path);

} // namespace platform
