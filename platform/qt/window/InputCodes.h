// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace platform {

// The key code a handler receives for a Qt key; 0 for keys the device never needs.
int virtualKeyCode(int qtKey);

// The shift state: ShiftMask, CtrlMask and AltMask of the keys held, added together.
int shiftState(Qt::KeyboardModifiers modifiers);

// The button code (LeftButton, RightButton, MiddleButton); for a set of buttons, theirs added together.
int buttonCode(Qt::MouseButtons buttons);

} // namespace platform
