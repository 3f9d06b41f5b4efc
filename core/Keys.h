// SPDX-License-Identifier: MIT
#pragma once

#include "platform/VBTypes.h"

// The arrow keys that stand for the three buttons.
inline constexpr int KeyButtonA = platform::KeyLeft;
inline constexpr int KeyButtonB = platform::KeyDown;
inline constexpr int KeyButtonC = platform::KeyRight;
