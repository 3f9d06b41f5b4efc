// SPDX-License-Identifier: MIT
// Records a source of the sound server in small fragments and prints, for each sound that begins after at least
// 30 ms of quiet, the wall clock in milliseconds at which its first loud fragment arrived: when that sound had
// reached the source. Runs until it is ended.
//
// usage: sound_onsets SOURCE

#include <pulse/simple.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int sampleRate = 44100;
// Fragments of half a millisecond, the least latency the server gives its outputs: the null sink then mixes its
// streams every half millisecond, and a sound reaches the source at most that long after it reached the server.
constexpr int fragmentFrames = sampleRate / 2000;
constexpr int threshold = 500;
constexpr int quietFragments = 60;

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_onsets SOURCE\n");
        return 2;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, sampleRate, 1};
    constexpr std::uint32_t serverChooses = std::uint32_t(-1);
    const pa_buffer_attr buffer{serverChooses, serverChooses, serverChooses, serverChooses,
                                std::uint32_t(fragmentFrames * sizeof(short))};
    pa_simple* record =
        pa_simple_new(nullptr, "sound_onsets", PA_STREAM_RECORD, argv[1], "onsets", &format, nullptr, &buffer, nullptr);
    if (!record) {
        std::fprintf(stderr, "sound_onsets: cannot record %s\n", argv[1]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    short fragment[fragmentFrames];
    int quiet = quietFragments;
    while (pa_simple_read(record, fragment, sizeof(fragment), nullptr) == 0) {
        bool loud = false;
        for (short sample : fragment)
            loud = loud || std::abs(sample) > threshold;
        if (loud && quiet >= quietFragments) {
            std::printf("%.1f\n", wallMs());
            std::fflush(stdout);
        }
        quiet = loud ? 0 : quiet + 1;
    }
    pa_simple_free(record);
    return 1;
}
