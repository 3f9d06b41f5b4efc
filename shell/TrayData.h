#pragma once

#include "platform/ShellNotify.h"

// The program's one tray record, filled once by the tray add and handed whole to every tray
// call; only its icon changes afterwards.
inline platform::NotifyIconData TrayData{};
