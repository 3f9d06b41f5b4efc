// SPDX-License-Identifier: MIT
// taskbar_made_anew CLASS ID: what a running program sees of a taskbar made anew (Explorer started again). The tray
// icon ID of the program's window for messages of class CLASS goes out of the tray, as the old taskbar took it
// with it, and the new one's TaskbarCreated goes to every top-level window. Ends with status 0, or 1 when there is
// no such window or icon.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fputs("usage: taskbar_made_anew CLASS ID\n", stderr);
        return 2;
    }
    const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, argv[1], nullptr);
    if (!window) {
        std::fputs("no window for messages of that class\n", stderr);
        return 1;
    }
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uID = static_cast<UINT>(std::wcstoul(argv[2], nullptr, 10));
    if (!Shell_NotifyIconW(NIM_DELETE, &record)) {
        std::fputs("the tray has no such icon\n", stderr);
        return 1;
    }
    SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    return 0;
}
