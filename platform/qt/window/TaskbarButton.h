// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps a created window that is not shown yet out of the taskbar. On X11 this marks the native window with
// _NET_WM_STATE_SKIP_TASKBAR, which Qt keeps when it maps the window; elsewhere it does nothing.
void HideTaskbarButton(QWidget& window);
