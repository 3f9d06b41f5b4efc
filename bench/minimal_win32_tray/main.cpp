// SPDX-License-Identifier: MIT
// The smallest tray program we can write with the Windows API: a hidden window and a tray icon drawn in code.
// Every callback message of the icon is written to standard output as "callback 0xMESSAGE" with the
// milliseconds since start, so a test can see how a click arrives. WM_CLOSE ends it with status 0.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>

namespace {

constexpr UINT trayCallback = WM_APP + 1;
constexpr UINT trayIconId = 1;
constexpr COLORREF eggYellow = RGB(0xf0, 0xd0, 0x40);

ULONGLONG startTicks;

// A yellow egg with a black rim on a transparent ground, at the small icon size of the system.
HICON makeEggIcon()
{
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP colour = CreateCompatibleBitmap(screen, width, height);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    ReleaseDC(nullptr, screen);

    const RECT whole{0, 0, width, height};
    const int left = width / 5, right = width - width / 5;
    // The mask is white where the icon is transparent, black where its colour shows.
    HGDIOBJ kept = SelectObject(canvas, mask);
    FillRect(canvas, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(canvas, GetStockObject(BLACK_BRUSH));
    SelectObject(canvas, GetStockObject(BLACK_PEN));
    Ellipse(canvas, left, 0, right, height);
    SelectObject(canvas, colour);
    FillRect(canvas, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HBRUSH yellow = CreateSolidBrush(eggYellow);
    SelectObject(canvas, yellow);
    Ellipse(canvas, left, 0, right, height);
    SelectObject(canvas, kept);
    DeleteObject(yellow);
    DeleteDC(canvas);

    ICONINFO parts{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&parts);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

NOTIFYICONDATAW trayRecord(HWND window)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uID = trayIconId;
    return record;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case trayCallback:
        std::printf("callback 0x%04x %llu ms\n", static_cast<unsigned>(LOWORD(lParam)), GetTickCount64() - startTicks);
        std::fflush(stdout);
        return 0;
    case WM_DESTROY: {
        NOTIFYICONDATAW record = trayRecord(window);
        Shell_NotifyIconW(NIM_DELETE, &record);
        PostQuitMessage(0);
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    startTicks = GetTickCount64();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"minimal_win32_tray";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"minimal win32 tray", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 140, 173, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;

    HICON icon = makeEggIcon();
    NOTIFYICONDATAW record = trayRecord(window);
    record.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    record.uCallbackMessage = trayCallback;
    record.hIcon = icon;
    lstrcpynW(record.szTip, L"minimal win32 tray", ARRAYSIZE(record.szTip));
    if (!Shell_NotifyIconW(NIM_ADD, &record)) {
        DestroyWindow(window);
        return 1;
    }

    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyIcon(icon);
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}
