// SPDX-License-Identifier: MIT
// Lists the sound bursts in a raw recording (signed 16-bit little-endian, mono, 44100 Hz), one line each:
// "start_ms duration_ms peak". A burst is a run of samples louder than the threshold whose quiet gaps
// are all shorter than the gap.
//
// usage: zs_sound_events FILE [--threshold SAMPLE] [--gap MS]

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;

struct Burst {
    std::size_t first = 0;
    std::size_t last = 0;
    int peak = 0;
};

std::vector<int> readSamples(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "zs_sound_events: cannot read " << path << '\n';
        std::exit(2);
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<int> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
}

std::vector<Burst> findBursts(const std::vector<int>& samples, int threshold, std::size_t gapSamples)
{
    std::vector<Burst> bursts;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int level = std::abs(samples[i]);
        if (level <= threshold)
            continue;
        if (bursts.empty() || i - bursts.back().last >= gapSamples)
            bursts.push_back({i, i, level});
        bursts.back().last = i;
        if (level > bursts.back().peak)
            bursts.back().peak = level;
    }
    return bursts;
}

long toMs(std::size_t samples) { return static_cast<long>(samples * 1000 / sampleRate); }

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: zs_sound_events FILE [--threshold SAMPLE] [--gap MS]\n";
        return 2;
    }
    int threshold = 500;
    long gapMs = 50;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--threshold")
            threshold = std::atoi(argv[i + 1]);
        else if (option == "--gap")
            gapMs = std::atol(argv[i + 1]);
        else {
            std::cerr << "zs_sound_events: unknown option " << option << '\n';
            return 2;
        }
    }
    const auto samples = readSamples(argv[1]);
    for (const Burst& burst : findBursts(samples, threshold, gapMs * sampleRate / 1000))
        std::cout << toMs(burst.first) << ' ' << toMs(burst.last + 1 - burst.first) << ' ' << burst.peak << '\n';
    return 0;
}
