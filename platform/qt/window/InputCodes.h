// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace platform {

// The key code a handler receives for a Qt key; 0 for keys the device never needs.
int virtualKeyCode(int qtKey);

// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftState(Qt::KeyboardModifiers modifiers);

// Button codes: 1 left, 2 right, 4 middle; for a set of buttons, added together.
int buttonCode(Qt::MouseButtons buttons);

} // namespace platform
