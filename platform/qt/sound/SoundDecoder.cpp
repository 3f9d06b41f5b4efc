// SPDX-License-Identifier: MIT
#include "platform/qt/sound/SoundDecoder.h"

#include "platform/qt/sound/PlainWav.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// A regular file open for reading, closed when it goes. The open does not wait, so that a FIFO or a device in the
// file's place cannot hold the caller; only a regular file stays open.
class OpenFile {
public:
    explicit OpenFile(const char* path)
        : fd(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        struct stat info { };
        if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd);
            fd = -1;
        }
        size = info.st_size;
    }
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd = -1;
    off_t size = 0;
};

bool isWav(const SF_INFO& info)
{
    const int type = info.format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX;
}

// The file as a WAV file that libsndfile opens and that holds frames, or nothing.
std::unique_ptr<SNDFILE, SndFileCloser> openWithLibsndfile(const OpenFile& file, SF_INFO& info)
{
    if (::lseek(file.fd, 0, SEEK_SET) != 0)
        return nullptr;
    std::unique_ptr<SNDFILE, SndFileCloser> sound(sf_open_fd(file.fd, SFM_READ, &info, SF_FALSE));
    if (!sound || !isWav(info) || info.frames <= 0)
        return nullptr;
    return sound;
}

std::optional<PcmClip> decodeWithLibsndfile(const OpenFile& file)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndFileCloser> sound = openWithLibsndfile(file, info);
    if (!sound || !isPlayable({info.samplerate, info.channels}) || info.frames > mostClipSamples / info.channels)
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
        const sf_count_t read = sf_readf_float(sound.get(), chunk.data(), std::min(chunkFrames, info.frames - total));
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

} // namespace

qint16 toInt16(float sample) { return qint16(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L)); }

std::optional<SoundFormat> readWavFormat(const char* path)
{
    const OpenFile file(path);
    if (file.fd < 0)
        return std::nullopt;
    if (const std::optional<PlainWav> plain = readPlainWav(file.fd, file.size))
        return plain->format;
    SF_INFO info{};
    if (!openWithLibsndfile(file, info))
        return std::nullopt;
    return SoundFormat{info.samplerate, info.channels};
}

std::optional<PcmClip> decodeWav(const char* path)
{
    const OpenFile file(path);
    if (file.fd < 0)
        return std::nullopt;
    if (const std::optional<PlainWav> plain = readPlainWav(file.fd, file.size))
        return decodePlainWav(file.fd, *plain);
    return decodeWithLibsndfile(file);
}

std::optional<PcmClip> decodeWavWithLibsndfile(const char* path)
{
    const OpenFile file(path);
    if (file.fd < 0)
        return std::nullopt;
    return decodeWithLibsndfile(file);
}

} // namespace platform
