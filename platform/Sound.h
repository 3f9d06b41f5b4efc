#pragma once

namespace platform {

inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;

// Plays a WAV file. With SND_ASYNC it returns at once while the sound plays on; a new sound
// cuts off the one still playing. Reads the file at every call. Returns false when the file
// cannot be played; with SND_NODEFAULT nothing is played instead.
bool sndPlaySoundA(const char* path, unsigned flags);

} // namespace platform
