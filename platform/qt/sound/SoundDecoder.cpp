// SPDX-License-Identifier: MIT
#include "platform/qt/sound/SoundDecoder.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool isRegularFile(const char* path)
{
    // Opening a FIFO or a device could block the caller, so only plain files are read.
    struct stat info { };
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool isWav(const SF_INFO& info)
{
    const int type = info.format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX;
}

// A WAV file that libsndfile opens and that holds frames, or nothing.
std::unique_ptr<SNDFILE, SndFileCloser> openWav(const char* path, SF_INFO& info)
{
    if (!isRegularFile(path))
        return nullptr;
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path, SFM_READ, &info));
    if (!file || !isWav(info) || info.frames <= 0)
        return nullptr;
    return file;
}

// About 25 minutes of stereo sound at 44.1 kHz, held as 16-bit samples.
constexpr sf_count_t maxSamples = sf_count_t(128) * 1024 * 1024;

qint16 toInt16(float sample) { return qint16(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L)); }

} // namespace

std::optional<SoundFormat> readWavFormat(const char* path)
{
    SF_INFO info{};
    if (!openWav(path, info))
        return std::nullopt;
    return SoundFormat{info.samplerate, info.channels};
}

std::optional<PcmClip> decodeWav(const char* path)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndFileCloser> file = openWav(path, info);
    if (!file || !isPlayable({info.samplerate, info.channels}))
        return std::nullopt;

    // The whole cue is held in memory while it plays; a file far longer than any cue is refused
    // rather than exhausting the memory.
    if (info.frames > maxSamples / info.channels)
        return std::nullopt;

    // Reading floats lets one conversion serve every sample format; libsndfile's own float to
    // short conversion would neither scale float files to full range nor clip them.
    PcmClip clip;
    clip.sampleRate = info.samplerate;
    clip.channels = info.channels;
    clip.samples.resize(qsizetype(info.frames * info.channels * sizeof(qint16)));
    auto* out = reinterpret_cast<qint16*>(clip.samples.data());
    // A small buffer, used again for each part of the file: a larger one would only touch more pages, which stay.
    constexpr sf_count_t chunkFrames = 1024;
    std::vector<float> chunk(std::size_t(chunkFrames) * std::size_t(info.channels));
    sf_count_t total = 0;
    while (total < info.frames) {
        const sf_count_t read = sf_readf_float(file.get(), chunk.data(), std::min(chunkFrames, info.frames - total));
        if (read <= 0)
            break;
        out = std::transform(chunk.begin(), chunk.begin() + read * info.channels, out, toInt16);
        total += read;
    }
    if (total <= 0)
        return std::nullopt;
    clip.samples.resize(qsizetype(total * info.channels * sizeof(qint16)));
    return clip;
}

} // namespace platform
