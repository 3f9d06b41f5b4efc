#pragma once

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

// Reads and decodes the WAV file at path (in the local 8-bit encoding) into 16-bit PCM at the
// file's own rate and channel count. Returns nothing when the path is not a regular file, is not
// a WAV file, cannot be decoded, holds no frames, or has a rate (1000 to 384000 Hz) or a channel count
// (1 to 32) that a sound server does not play.
std::optional<PcmClip> decodeWav(const char* path);

} // namespace platform
