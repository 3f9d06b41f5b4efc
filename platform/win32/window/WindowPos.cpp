// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/Form.h"
#include "platform/win32/window/FormWindow.h"

namespace platform::backend {

void placeInStackingOrder(const Form& form, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    // Our codes and flags are Windows' own.
    const HWND after = reinterpret_cast<HWND>(static_cast<INT_PTR>(insertAfter));
    ::SetWindowPos(form.window()->hwnd(), after, x, y, cx, cy, flags | SWP_NOACTIVATE);
}

} // namespace platform::backend
