// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The key code a handler receives for a virtual key; 0 for keys the device never needs.
int virtualKeyCode(WPARAM virtualKey);

// The shift state of the keyboard now: ShiftMask, CtrlMask and AltMask of the keys held, added together.
int shiftState();

// The button codes (LeftButton, RightButton, MiddleButton) of the MK_ flags of a mouse message, added together.
int buttonCode(WPARAM held);

} // namespace platform::win32
