// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The two mouse cursors stored in the program, 32 x 32, hot spot at the top-left pixel.
QImage handCursor();
QImage penCursor();
