// SPDX-License-Identifier: MIT
#include "platform/win32/window/InputCodes.h"

#include "platform/VBTypes.h"

namespace platform::win32 {

// Stateless translation of Win32 key, modifier and mouse button values into the codes FormWindow
// passes on with its events.
int virtualKeyCode(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return static_cast<int>(virtualKey);
    }
    // Letter keys have their capital's code, so A is 65 with or without Shift.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<int>(virtualKey);
    return 0;
}

int shiftState()
{
    // A held key sets the sign bit; the toggle bit alone leaves the value positive.
    return (GetKeyState(VK_SHIFT) < 0 ? ShiftMask : 0) | (GetKeyState(VK_CONTROL) < 0 ? CtrlMask : 0)
        | (GetKeyState(VK_MENU) < 0 ? AltMask : 0);
}

int buttonCode(WPARAM held)
{
    // Other flags in the word, such as MK_SHIFT, are dropped.
    return (held & MK_LBUTTON ? LeftButton : 0) | (held & MK_RBUTTON ? RightButton : 0)
        | (held & MK_MBUTTON ? MiddleButton : 0);
}

} // namespace platform::win32
