// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The program is aware of each monitor's dots per inch and draws its pixel art at a whole multiple of its size
// there, nearest-neighbour, so that it stays crisp: 96 dpi and up is once, 192 and up twice, and so on.
int scaleOfDpi(unsigned dpi);

// The dots per inch of the monitor the window is on; of the primary monitor. Windows before 10 (1607) tell only the
// desktop's one resolution, which then serves for both.
unsigned windowDpi(HWND window);
unsigned primaryDpi();

// GetSystemMetrics at those dots per inch (the sizes of icons, ...).
int systemMetricAtDpi(int index, unsigned dpi);
// The desktop's font of message boxes at those dots per inch.
LOGFONTW messageFontAtDpi(unsigned dpi);
// The outer rectangle of a window of that style whose inside is `inside`, at those dots per inch.
RECT outerRectAtDpi(const RECT& inside, DWORD style, DWORD extendedStyle, unsigned dpi);

} // namespace platform::win32
