// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The device seen from the front, drawn small: the shell with its ring, the grey LCD in
// its frame and the three buttons, clear outside the shell.
QImage deviceSketch(int height, QRgb shell, QRgb frame, QRgb buttons);
// The design icon, 32 x 32: red shell, yellow frame and buttons.
QImage designIcon();
// The design icon at size x size for the desktop's icon theme: at a whole multiple of 32 each pixel
// becomes a square of pixels, at any other size the device is drawn anew, so it stays pixel art.
QImage designIconAt(int size);
// The same picture in the 16 colours of the standard Windows palette.
QImage inSixteenColours(const QImage& picture);
