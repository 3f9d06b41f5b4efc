#include "platform/SoundDecoder.h"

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
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool isWav(const SF_INFO& info)
{
    const int type = info.format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX;
}

qint16 toInt16(float sample)
{
    return qint16(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
}

} // namespace

std::optional<PcmClip> decodeWav(const char* path)
{
    if (!isRegularFile(path))
        return std::nullopt;
    SF_INFO info {};
    const std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path, SFM_READ, &info));
    if (!file || !isWav(info) || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return std::nullopt;

    // Reading floats lets one conversion serve every sample format; libsndfile's own float to
    // short conversion would neither scale float files to full range nor clip them.
    std::vector<float> decoded(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_float(file.get(), decoded.data(), info.frames);
    if (frames <= 0)
        return std::nullopt;
    decoded.resize(std::size_t(frames) * std::size_t(info.channels));

    PcmClip clip;
    clip.sampleRate = info.samplerate;
    clip.channels = info.channels;
    clip.samples.resize(qsizetype(decoded.size() * sizeof(qint16)));
    auto* out = reinterpret_cast<qint16*>(clip.samples.data());
    std::transform(decoded.begin(), decoded.end(), out, toInt16);
    return clip;
}

} // namespace platform
