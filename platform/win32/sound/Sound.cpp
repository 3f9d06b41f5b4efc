// SPDX-License-Identifier: MIT
#include "platform/Sound.h"

#include "platform/Backend.h"
#include "platform/win32/Wide.h"

#include "platform/win32/WindowsApi.h"
#include "platform/win32/sound/CueInMemory.h"

#include <mmsystem.h>

#include <cstdint>
#include <cstring>

namespace platform {

static_assert(SND_ASYNC == 0x0001 && SND_NODEFAULT == 0x0002, "the flags are Windows' own");

namespace {

// winmm and the audio codecs it brings are loaded once the device is up, not at the start.
struct SoundCalls {
    HMODULE library = LoadLibraryW(L"winmm.dll");
    decltype(&waveOutGetNumDevs) deviceCount = find<UINT WINAPI()>("waveOutGetNumDevs");
    decltype(&PlaySoundW) play = find<BOOL WINAPI(LPCWSTR, HMODULE, DWORD)>("PlaySoundW");

    template <typename Function>
    Function* find(const char* name) const
    {
        return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
    }
};

const SoundCalls& calls()
{
    static const SoundCalls found;
    return found;
}

} // namespace

// Opening the wave devices loads the audio driver, which the first cue would otherwise wait for.
void PrepareSound()
{
    if (calls().deviceCount)
        calls().deviceCount();
}

// winmm opens a sound file by its name in the ANSI code page, which cannot hold every folder's name: the cue is read
// here by its UTF-16 name and played from memory. The cue playing keeps its bytes until the next call has stopped
// it, as that call does first, whether its own cue plays or not.
bool backend::playSoundFile(const char* path, unsigned flags)
{
    static std::vector<unsigned char> playing;
    if (!calls().play)
        return false;
    std::optional<std::vector<unsigned char>> cue = win32::readCueInMemory(path);
    calls().play(nullptr, nullptr, 0);
    playing.clear();
    if (!cue)
        return false;
    playing = std::move(*cue);
    return calls().play(reinterpret_cast<LPCWSTR>(playing.data()), nullptr, SND_MEMORY | flags) != FALSE;
}

namespace {

struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

bool readExactly(HANDLE file, void* into, DWORD count)
{
    DWORD got = 0;
    return ReadFile(file, into, count, &got, nullptr) && got == count;
}

} // namespace

// The RIFF chunks of the file, as Windows' player reads them: a format chunk of PCM or float samples, and a data
// chunk after it.
std::optional<SoundFormat> readSoundFormat(const char* path)
{
    const HANDLE file = CreateFileW(win32::widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const HandleCloser closer{file};
    if (GetFileType(file) != FILE_TYPE_DISK)
        return std::nullopt;
    unsigned char riff[12];
    if (!readExactly(file, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<SoundFormat> format;
    for (;;) {
        unsigned char chunk[8];
        if (!readExactly(file, chunk, sizeof chunk))
            return std::nullopt;
        std::uint32_t length;
        std::memcpy(&length, chunk + 4, 4);
        if (std::memcmp(chunk, "data", 4) == 0)
            return length > 0 ? format : std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            unsigned char fmt[16];
            if (!readExactly(file, fmt, sizeof fmt))
                return std::nullopt;
            std::uint16_t tag;
            std::uint16_t channels;
            std::uint32_t rate;
            std::memcpy(&tag, fmt, 2);
            std::memcpy(&channels, fmt + 2, 2);
            std::memcpy(&rate, fmt + 4, 4);
            if (tag != WAVE_FORMAT_PCM && tag != 3 /* IEEE float */ && tag != 0xFFFE /* extensible */)
                return std::nullopt;
            format = SoundFormat{static_cast<int>(rate), static_cast<int>(channels)};
            length -= 16;
        }
        LARGE_INTEGER skip;
        skip.QuadPart = length + (length & 1);
        if (!SetFilePointerEx(file, skip, nullptr, FILE_CURRENT))
            return std::nullopt;
    }
}

} // namespace platform
