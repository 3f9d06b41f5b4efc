// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace platform {

inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;

// Plays a WAV file on the default audio output. It returns at once while the sound plays on, as
// with SND_ASYNC, and a new call cuts off the sound still playing. Reads the file at every call.
// Returns false, silently, when the file or the output cannot be played; nothing is played
// instead, as with SND_NODEFAULT. Must be called on the thread of the application's event loop.
bool sndPlaySoundA(const char* path, unsigned flags);

// Loads the audio libraries now, so that the first sound does not wait for them; sndPlaySoundA loads them
// itself when they are not yet there.
void PrepareSound();

// A sound's sample rate and channel count.
struct SoundFormat {
    int sampleRate = 0;
    int channels = 0;
};

// What a sound server plays: PulseAudio and PipeWire refuse rates outside this range and more channels than
// this.
inline constexpr int lowestSampleRate = 1000;
inline constexpr int highestSampleRate = 384000;
inline constexpr int mostChannels = 32;

constexpr bool isPlayable(const SoundFormat& format)
{
    return format.sampleRate >= lowestSampleRate && format.sampleRate <= highestSampleRate && format.channels >= 1
        && format.channels <= mostChannels;
}

// The sample rate and channel count of a WAV file, read by the same decoder as the cues but without playing
// it, also when no sound server plays them; nothing when the file cannot be decoded or the sound module cannot
// be loaded.
std::optional<SoundFormat> readSoundFormat(const char* path);

} // namespace platform
