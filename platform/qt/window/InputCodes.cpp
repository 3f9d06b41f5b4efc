// SPDX-License-Identifier: MIT
#include "platform/qt/window/InputCodes.h"

#include "platform/VBTypes.h"

#include <array>
#include <utility>

namespace platform {

// The table is searched first, then digits and letters pass through unchanged, and a key found in
// neither gives 0.
int virtualKeyCode(int qtKey)
{
    // Return and the keypad's Enter share one code, so handlers cannot tell them apart. A new row
    // needs the array's size raised too.
    static constexpr std::array<std::pair<int, int>, 13> table{{
        {Qt::Key_Backspace, KeyBack},
        {Qt::Key_Tab, KeyTab},
        {Qt::Key_Return, KeyReturn},
        {Qt::Key_Enter, KeyReturn},
        {Qt::Key_Shift, KeyShift},
        {Qt::Key_Control, KeyControl},
        {Qt::Key_Alt, KeyMenu},
        {Qt::Key_Escape, KeyEscape},
        {Qt::Key_Space, KeySpace},
        {Qt::Key_Left, KeyLeft},
        {Qt::Key_Up, KeyUp},
        {Qt::Key_Right, KeyRight},
        {Qt::Key_Down, KeyDown},
    }};
    for (const auto& [key, code] : table)
        if (key == qtKey)
            return code;
    // Qt numbers letters by their capitals, so the A key gives 65 with or without Shift.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // digits and letters share their codes with Qt
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // The brackets matter: ?: binds looser than |, so without them a held Shift would hide Ctrl
    // and Alt.
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0)
        | (modifiers & Qt::AltModifier ? AltMask : 0);
}

int buttonCode(Qt::MouseButtons buttons)
{
    // A press passes its one button, a move the whole set held; other buttons, such as Back, add
    // 0.
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0)
        | (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

} // namespace platform
