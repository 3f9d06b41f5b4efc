// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Called each time the window has been shown from the tray.
void whenShown(QWidget* window);
