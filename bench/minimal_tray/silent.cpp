// SPDX-License-Identifier: MIT
#include "bench/minimal_tray/WhenShown.h"

void whenShown(QWidget*) { }
