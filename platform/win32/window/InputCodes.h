// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The key code a handler receives for a virtual key; 0 for keys the device never needs, as on the other backend.
int virtualKeyCode(WPARAM virtualKey);

// Shift state of the keyboard now: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftState();

// Button codes of the MK_ flags of a mouse message: 1 left, 2 right, 4 middle, added together.
int buttonCode(WPARAM held);

} // namespace platform::win32
