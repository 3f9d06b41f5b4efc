// SPDX-License-Identifier: MIT
#include "wav_writer.h"

#include "file_modes.h"

#include <sndfile.h>

#include <stdexcept>

// Passes the samples to libsndfile, which writes the header and data, and throws if the file
// cannot be opened or takes fewer samples than given.
void writeWav(const std::filesystem::path& path, const std::vector<short>& samples)
{
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot create " + path.string() + ": " + sf_strerror(nullptr));
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    // Closed before the count is checked, so the throw below does not leak the handle.
    sf_close(file);
    if (written != sf_count_t(samples.size()))
        throw std::runtime_error("cannot write " + path.string());
    makeReadableByAll(path);
}
