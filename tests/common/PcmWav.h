// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// The bytes of a well-formed 16-bit PCM WAV file whose header says `rate` and `channels`, holding `frames`
// frames of a loud 441 Hz square wave (at the rate given, whatever it is).
inline std::string pcmWav(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames)
{
    std::string bytes;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((value >> (8 * i)) & 0xff);
    };
    const std::uint32_t blockAlign = 2u * channels;
    const std::uint32_t dataSize = frames * blockAlign;
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * blockAlign, 4);
    put(blockAlign, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    const std::uint32_t halfPeriod = rate / 882 ? rate / 882 : 1;
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        for (std::uint16_t channel = 0; channel < channels; ++channel)
            put((frame / halfPeriod) % 2 ? 0xc000u : 0x4000u, 2);
    return bytes;
}
