#pragma once

// The one entry of the sound module, found by this name once the module is loaded.
inline constexpr char PlayWavEntryName[] = "zorpletPlayWav";

// Cuts off the sound still playing, then reads the WAV file at path and starts it on the default audio
// output; false when it cannot be played.
using PlayWavEntry = bool (*)(const char* path);
