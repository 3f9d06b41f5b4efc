// SPDX-License-Identifier: MIT
#include "platform/App.h"

#include "platform/Backend.h"
#include "platform/Twips.h"
#include "platform/win32/Wide.h"
#include "platform/win32/window/DialogWindow.h"
#include "platform/win32/window/DisplayScale.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

namespace {
BOOL CALLBACK hideWindow(HWND window, LPARAM)
{
    ShowWindow(window, SW_HIDE);
    return TRUE;
}
} // namespace

// Asked afresh at every call, so a renamed or moved program folder is seen at once; the long form of the path in
// UTF-16, then as UTF-8.
std::string backend::programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return win32::narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string notAFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(win32::widen(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
            || error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
        return missing ? backend::FolderNotFound : win32::errorText(error);
    }
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? "" : backend::NotAFolder;
}

// The primary monitor's size in pixels of the device at that monitor's scale; on Windows it starts at 0,0.
float ScreenWidth()
{
    return pixelsToTwips(static_cast<double>(GetSystemMetrics(SM_CXSCREEN)) / win32::scaleOfDpi(win32::primaryDpi()));
}
float ScreenHeight()
{
    return pixelsToTwips(static_cast<double>(GetSystemMetrics(SM_CYSCREEN)) / win32::scaleOfDpi(win32::primaryDpi()));
}
Point ScreenOrigin() { return {0, 0}; }

void DoEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The end asked for stays asked for: the event loop sees it again.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (win32::HandleDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void backend::endEventLoop()
{
    EnumThreadWindows(GetCurrentThreadId(), hideWindow, 0);
    PostQuitMessage(0);
}

} // namespace platform
