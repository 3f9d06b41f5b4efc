// SPDX-License-Identifier: MIT
#include "platform/win32/window/DisplayScale.h"

#include <algorithm>

namespace platform::win32 {

namespace {

// Answers questions about resolution and scale for the rest of the windowing code. Each one first
// tries the Windows call that takes a DPI and falls back to the desktop's single resolution, or to
// the older call, where that is missing or fails. The looked-up calls are shared through calls().
constexpr unsigned baseDpi = USER_DEFAULT_SCREEN_DPI;

// The calls that take a DPI came with Windows 10 (1607) and 8.1: looked up at first use, so that older Windows
// still start the program.
template <typename Function>
Function* lookUp(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

// decltype takes just the type of each function, so the program imports none of them by name; a
// pointer stays null where Windows lacks the call.
struct DpiCalls {
    HMODULE user = GetModuleHandleW(L"user32.dll");
    decltype(&GetDpiForWindow) forWindow = lookUp<UINT WINAPI(HWND)>(user, "GetDpiForWindow");
    decltype(&GetSystemMetricsForDpi) metric = lookUp<int WINAPI(int, UINT)>(user, "GetSystemMetricsForDpi");
    decltype(&SystemParametersInfoForDpi) parameters =
        lookUp<BOOL WINAPI(UINT, UINT, PVOID, UINT, UINT)>(user, "SystemParametersInfoForDpi");
    decltype(&AdjustWindowRectExForDpi) adjust =
        lookUp<BOOL WINAPI(LPRECT, DWORD, BOOL, DWORD, UINT)>(user, "AdjustWindowRectExForDpi");
    // shcore's GetDpiForMonitor; 0 asks for the effective DPI, the one the program draws at.
    HRESULT(WINAPI* forMonitor)
    (HMONITOR, int, UINT*, UINT*) = lookUp<HRESULT WINAPI(HMONITOR, int, UINT*, UINT*)>(LoadLibraryW(L"shcore.dll"),
                                                                                        "GetDpiForMonitor");
};

const DpiCalls& calls()
{
    static const DpiCalls found;
    return found;
}

// The desktop's one resolution, as every Windows tells it.
unsigned desktopDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A failed query gives 0, which would otherwise end up as a divisor below.
    return dpi > 0 ? static_cast<unsigned>(dpi) : baseDpi;
}

} // namespace

// Whole division rounds down: 144 dpi gives 1, 192 gives 2, 287 still 2. Below 96 it would give 0,
// so 1 is the least.
int scaleOfDpi(unsigned dpi) { return std::max(1, static_cast<int>(dpi / baseDpi)); }

unsigned windowDpi(HWND window)
{
    if (calls().forWindow)
        if (const UINT dpi = calls().forWindow(window))
            return dpi;
    return desktopDpi();
}

unsigned primaryDpi()
{
    UINT x = 0;
    UINT y = 0;
    if (calls().forMonitor
        && SUCCEEDED(calls().forMonitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), 0, &x, &y)) && x > 0)
        return x;
    return desktopDpi();
}

int systemMetricAtDpi(int index, unsigned dpi)
{
    if (calls().metric)
        return calls().metric(index, dpi);
    // Scales the desktop's value in proportion: 16 pixels on a 96 dpi desktop become 32 at 192.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(desktopDpi()));
}

LOGFONTW messageFontAtDpi(unsigned dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (calls().parameters && calls().parameters(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The height keeps its sign, and with it its meaning: -12 at 96 dpi becomes -24 at 192.
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(desktopDpi()));
    return metrics.lfMessageFont;
}

RECT outerRectAtDpi(const RECT& inside, DWORD style, DWORD extendedStyle, unsigned dpi)
{
    RECT outer = inside;
    if (!calls().adjust || !calls().adjust(&outer, style, FALSE, extendedStyle, dpi)) {
        // Starts again from the inside, in case the failed call changed the rectangle. This
        // fallback takes the frame's size without regard to `dpi`.
        outer = inside;
        AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    }
    return outer;
}

} // namespace platform::win32
