// SPDX-License-Identifier: MIT
#include "platform/WindowPos.h"

#include "platform/Backend.h"
#include "platform/Form.h"
#include "platform/Journal.h"

namespace platform {

// Writes every call to the journal with its seven arguments, and passes on to the backend only
// those that name an existing form and one of the two topmost groups.
void SetWindowPos(Handle hWnd, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    Journal::write([&] {
        std::string entry = "SetWindowPos " + std::to_string(hWnd);
        for (const int value : {insertAfter, x, y, cx, cy})
            entry += ' ' + std::to_string(value);
        return entry + ' ' + std::to_string(flags);
    });
    const Form* const form = Form::fromHandle(hWnd);
    // A call dropped here has already left its journal entry.
    if (!form || (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST))
        return;
    backend::placeInStackingOrder(*form, insertAfter, x, y, cx, cy, flags);
}

} // namespace platform
