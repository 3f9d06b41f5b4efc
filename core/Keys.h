// SPDX-License-Identifier: MIT
#pragma once

// The arrow keys that stand for the three buttons.
inline constexpr int KeyButtonA = 37; // Left
inline constexpr int KeyButtonB = 40; // Down
inline constexpr int KeyButtonC = 39; // Right
