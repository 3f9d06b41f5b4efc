// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

inline constexpr QRgb kLcdGrey = qRgb(174, 184, 168);
inline constexpr QRgb kLcdInk = qRgb(36, 42, 38);

QImage lcdScreen();
// Menu icons 0 to 6 and, as index 7, the attention icon.
QImage lcdIcon(int index);
