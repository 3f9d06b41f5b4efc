// SPDX-License-Identifier: MIT
#include "shell/Topmost.h"

#include "platform/WindowPos.h"

void SetTopmost(platform::Form& form, platform::Boolean on)
{
    using namespace platform;
    // SWP_NOMOVE and SWP_NOSIZE make the call ignore the four zeros, changing just the stacking.
    SetWindowPos(form.hWnd(), on != False ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
