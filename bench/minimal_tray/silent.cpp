#include "bench/minimal_tray/WhenShown.h"

void whenShown(QWidget*) { }
