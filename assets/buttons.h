// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// A round push button filling the picture, released (raised, lit from the upper left)
// or pressed (sunk: darker, its highlight moved down and to the right).
QImage roundButton(QSize size, QRgb body, bool pressed);

inline constexpr QRgb kResetColour = qRgb(176, 178, 188);
