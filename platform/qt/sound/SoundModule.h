// SPDX-License-Identifier: MIT
#pragma once

// The entries of the sound module, found by these names once the module is loaded.
inline constexpr char PlayWavEntryName[] = "zorpletPlayWav";

// Reads the WAV file at path and starts it on the sound server's default output in place of the sound still
// playing, and returns at once; when it cannot be played, the sound still playing stops all the same and the
// result is false.
using PlayWavEntry = bool (*)(const char* path);

inline constexpr char ReadWavEntryName[] = "zorpletReadWav";

// Reads the WAV file at path as a cue would be, without playing it: true with the sound's sample rate and channel
// count, also when no sound server plays those; false when it cannot be decoded.
using ReadWavEntry = bool (*)(const char* path, int* sampleRate, int* channels);
