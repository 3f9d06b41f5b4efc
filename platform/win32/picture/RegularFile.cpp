// SPDX-License-Identifier: MIT
// The picture files' reading on the Windows API.
#include "platform/Backend.h"

#include "platform/win32/Wide.h"
#include "platform/win32/WindowsApi.h"

#include <algorithm>

namespace platform {

// The file is opened first: only a file that cannot be opened is looked at for the reason. Only a file on a disk,
// not a folder, a pipe or a device, is kept open.
std::string backend::openRegularFile(const std::string& path, OpenFile& file)
{
    const std::wstring wide = win32::widen(path);
    HANDLE opened = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FolderInPlace;
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
            return FileNotFound;
        return win32::errorText(error);
    }
    LARGE_INTEGER size{};
    std::string problem;
    if (GetFileType(opened) != FILE_TYPE_DISK)
        problem = DeviceInPlace;
    else if (!GetFileSizeEx(opened, &size))
        problem = win32::errorText(GetLastError());
    if (!problem.empty()) {
        CloseHandle(opened);
        return problem;
    }
    file = {reinterpret_cast<std::intptr_t>(opened), size.QuadPart};
    return {};
}

std::string backend::readFromFile(const OpenFile& file, unsigned char* into, std::size_t count, std::size_t& read)
{
    DWORD got = 0;
    // One read takes at most a DWORD's worth; the caller reads on until the end.
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!ReadFile(reinterpret_cast<HANDLE>(file.handle), into, asked, &got, nullptr))
        return win32::errorText(GetLastError());
    read = got;
    return {};
}

void backend::closeFile(const OpenFile& file) { CloseHandle(reinterpret_cast<HANDLE>(file.handle)); }

} // namespace platform
