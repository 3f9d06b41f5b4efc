// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"

namespace platform {

inline constexpr int HWND_TOPMOST = -1;
inline constexpr int HWND_NOTOPMOST = -2;

inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;

// Puts the window into the topmost group (HWND_TOPMOST) or takes it out (HWND_NOTOPMOST), shown or hidden,
// without showing, hiding, moving or resizing it. Only the place in the stacking order is carried out: the
// device always passes SWP_NOMOVE | SWP_NOSIZE.
void SetWindowPos(Handle hWnd, int insertAfter, int x, int y, int cx, int cy, unsigned flags);

} // namespace platform
