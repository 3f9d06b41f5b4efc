// SPDX-License-Identifier: MIT
#include "platform/qt/window/InputCodes.h"

#include <array>
#include <utility>

namespace platform {

// Maps Qt's input values to the integer codes that handlers receive, through three independent
// functions that keep no state. Keys go through a table and then a range check, while modifiers
// and buttons become bit sums.
int virtualKeyCode(int qtKey)
{
    static constexpr std::array<std::pair<int, int>, 13> table{{
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
    }};
    for (const auto& [key, code] : table)
        if (key == qtKey)
            return code;
    // Key_A is 65 and passes through unchanged; a key outside the table and both ranges gives 0.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // digits and letters share their codes with Qt
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // One bit per modifier, so Shift with Alt gives 1 | 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace platform
