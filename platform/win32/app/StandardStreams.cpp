// SPDX-License-Identifier: MIT
#include "platform/StandardStreams.h"

#include "platform/win32/Wide.h"

#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <io.h>
#include <string>

namespace platform {

namespace {

// A windowed program has no console of its own; attached to the console of the program that started it, it would end
// with that console's window.
bool attachedToStarterConsole()
{
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    return attached;
}

// The stream as the starter gave it; one that leads nowhere goes to the starter's console, if it has one, from the
// first text written to it on.
std::FILE* streamOf(StandardStream which)
{
    const bool output = which == StandardStream::Output;
    std::FILE* const stream = output ? stdout : stderr;
    static bool looked[2] = {};
    if (!looked[output]) {
        looked[output] = true;
        const HANDLE given = GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
        if ((given == nullptr || given == INVALID_HANDLE_VALUE) && attachedToStarterConsole())
            std::freopen("CONOUT$", "w", stream);
    }
    return stream;
}

} // namespace

// A console shows bytes in its code page, which is seldom UTF-8: it is given the text in UTF-16 instead.
void WriteStandard(StandardStream which, std::string_view text)
{
    std::FILE* const stream = streamOf(which);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        const std::wstring wide = win32::widen(std::string(text));
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace platform
