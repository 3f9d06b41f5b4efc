// SPDX-License-Identifier: MIT
#include "platform/StandardStreams.h"

#include "platform/win32/Wide.h"

#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <io.h>
#include <string>

namespace platform {

// A console shows bytes in its code page, which is seldom UTF-8: it is given the text in UTF-16 instead. The handle is
// the one behind the C runtime's stream, which the entry may have pointed at the starter's console.
void WriteStandard(StandardStream which, std::string_view text)
{
    std::FILE* const stream = which == StandardStream::Output ? stdout : stderr;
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
