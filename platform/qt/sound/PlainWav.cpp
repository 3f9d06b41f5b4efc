// SPDX-License-Identifier: MIT
#include "platform/qt/sound/PlainWav.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Recognises WAV files of the simplest layout and decodes their integer samples to 16 bits.
// readPlainWav checks the header and returns the format, the place of the samples and the number
// of frames; decodePlainWav relies on these checked values to read the samples in chunks. Both
// return nothing for a file they do not take or cannot read. Reads name their offset, so the
// descriptor's own position is neither used nor moved.
constexpr std::uint16_t integerSamples = 1;

// Starts from the last byte, the highest: 0x10, 0x27 gives 0x2710, or 10000. At most 4 bytes fit.
std::uint32_t little(const unsigned char* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// pread may deliver less than asked, so it repeats until the count is reached; the end of the file
// counts as failure, like an error.
bool readAt(int fd, off_t offset, unsigned char* into, std::size_t count)
{
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, count, offset);
        if (got <= 0)
            return false;
        into += got;
        offset += got;
        count -= std::size_t(got);
    }
    return true;
}

// The float that libsndfile reads, normalised, for one sample of the file.
float sampleAt(const unsigned char* bytes, const PlainWav& wav)
{
    switch (wav.bytesPerSample) {
    case 1:
        // 8-bit WAV samples are unsigned with silence at 128; the wider ones are signed.
        return float(int(bytes[0]) - 128) * (1.0f / 0x80);
    case 2:
        return float(std::int16_t(little(bytes, 2))) * (1.0f / 0x8000);
    case 3:
        // The shift moves the sign bit of 24 bits to the top of 32, so both widths share one
        // scale: 0x800000 becomes -1.0.
        return float(std::int32_t(little(bytes, 3) << 8)) * (1.0f / 0x80000000u);
    default:
        return float(std::int32_t(little(bytes, 4))) * (1.0f / 0x80000000u);
    }
}

} // namespace

std::optional<PlainWav> readPlainWav(int fd, off_t fileSize)
{
    // RIFF header, format chunk of 16 bytes (and, in its 18-byte form, an empty extension), data chunk header.
    unsigned char head[46];
    // A file of 44 or 45 bytes leaves the end of head unset; the 18-byte form, which needs it,
    // therefore asks for 46.
    if (fileSize < 44 || !readAt(fd, 0, head, std::min<off_t>(fileSize, sizeof head)))
        return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVEfmt ", 8) != 0)
        return std::nullopt;
    const std::uint32_t formatSize = little(head + 16, 4);
    if (formatSize != 16 && !(formatSize == 18 && fileSize >= 46 && little(head + 36, 2) == 0))
        return std::nullopt;
    // The data chunk's header starts at byte 36 or 38, so its 8 bytes end within head.
    const unsigned char* data = head + 20 + formatSize;
    if (std::memcmp(data, "data", 4) != 0)
        return std::nullopt;

    PlainWav wav;
    const std::uint32_t tag = little(head + 20, 2);
    const std::uint32_t channels = little(head + 22, 2);
    const std::uint32_t rate = little(head + 24, 4);
    const std::uint32_t blockAlign = little(head + 32, 2);
    const std::uint32_t bits = little(head + 34, 2);
    if (tag != integerSamples || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    // Frames must be packed: two channels of 24 bits need a blockAlign of 6.
    if (rate < unsigned(lowestSampleRate) || rate > unsigned(highestSampleRate) || channels < 1
        || channels > unsigned(mostChannels) || blockAlign != channels * bits / 8)
        return std::nullopt;
    wav.format = {int(rate), int(channels)};
    wav.bytesPerSample = int(bits / 8);

    // The data chunk ends the file, or the file ends inside it, in which case its whole frames are the sound.
    wav.dataOffset = off_t(data - head) + 8;
    const off_t stored = fileSize - wav.dataOffset;
    const off_t length = little(data + 4, 4);
    // A chunk of odd length is followed by a padding byte: for a length of 101, 102 stored bytes
    // pass, but 103 mean that something else follows.
    if (stored > length + (length & 1))
        return std::nullopt;
    // A length of 1000 with 998 bytes stored and 4 bytes a frame gives 249 frames; the partial one
    // is dropped.
    wav.frames = std::min(length, stored) / blockAlign;
    if (wav.frames <= 0)
        return std::nullopt;
    return wav;
}

std::optional<PcmClip> decodePlainWav(int fd, const PlainWav& wav)
{
    const int channels = wav.format.channels;
    // Dividing the bound keeps frames times channels from overflowing; readPlainWav guarantees at
    // least one channel.
    if (wav.frames > mostClipSamples / channels)
        return std::nullopt;
    PcmClip clip;
    clip.sampleRate = wav.format.sampleRate;
    clip.channels = channels;
    clip.samples.resize(qsizetype(wav.frames * channels * qint64(sizeof(qint16))));
    auto* out = reinterpret_cast<qint16*>(clip.samples.data());

    // A small buffer, used again for each part of the file: a larger one would only touch more pages, which stay.
    const std::size_t frameBytes = std::size_t(channels) * std::size_t(wav.bytesPerSample);
    unsigned char chunk[4096];
    // Only whole frames go into a chunk: at 6 bytes a frame, 682 frames fill 4092 bytes. A frame
    // must fit the buffer, or the loop would never advance.
    const qint64 chunkFrames = qint64(sizeof chunk / frameBytes);
    off_t offset = wav.dataOffset;
    for (qint64 done = 0; done < wav.frames;) {
        const qint64 frames = std::min(chunkFrames, wav.frames - done);
        const std::size_t bytes = std::size_t(frames) * frameBytes;
        // If the file has shrunk since its header was read, the partly filled clip is discarded.
        if (!readAt(fd, offset, chunk, bytes))
            return std::nullopt;
        for (std::size_t at = 0; at < bytes; at += std::size_t(wav.bytesPerSample))
            *out++ = toInt16(sampleAt(chunk + at, wav));
        offset += off_t(bytes);
        done += frames;
    }
    return clip;
}

} // namespace platform
