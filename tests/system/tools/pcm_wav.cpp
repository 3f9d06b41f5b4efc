// SPDX-License-Identifier: MIT
// Writes a well-formed 16-bit PCM WAV file of a square wave with any rate and channel count in its header,
// a fifth of a second long at that rate (at least 200 frames).
//
// usage: zs_pcm_wav FILE RATE CHANNELS

#include "tests/common/PcmWav.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: zs_pcm_wav FILE RATE CHANNELS\n";
        return 2;
    }
    const auto rate = std::uint32_t(std::strtoul(argv[2], nullptr, 10));
    const auto channels = std::uint16_t(std::strtoul(argv[3], nullptr, 10));
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << pcmWav(rate, channels, std::max<std::uint32_t>(rate / 5, 200));
    return file.good() ? 0 : 1;
}
