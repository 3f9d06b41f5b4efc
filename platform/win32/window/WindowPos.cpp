// SPDX-License-Identifier: MIT
#include "platform/WindowPos.h"

#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/win32/window/FormWindow.h"

namespace platform {

void SetWindowPos(Handle hWnd, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    Journal::write([&] {
        std::string entry = "SetWindowPos " + std::to_string(hWnd);
        for (const int value : {insertAfter, x, y, cx, cy})
            entry += ' ' + std::to_string(value);
        return entry + ' ' + std::to_string(flags);
    });
    // Our codes and flags are Windows' own.
    const HWND after = reinterpret_cast<HWND>(static_cast<INT_PTR>(insertAfter));
    const Form* const form = Form::fromHandle(hWnd);
    if (!form || (after != HWND_TOPMOST && after != HWND_NOTOPMOST))
        return;
    ::SetWindowPos(form->window()->hwnd(), after, x, y, cx, cy, flags | SWP_NOACTIVATE);
}

} // namespace platform
