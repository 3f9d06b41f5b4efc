// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/WindowsApi.h"

#include <functional>

namespace platform::win32 {

// The program's own window for messages alone, never shown: it takes the timers and the tasks run later and hears
// the tray icons' callbacks.
HWND ProgramWindow();
// The program's hidden top-level window, made at the first tray icon, dialog or popup menu: it owns the dialogs
// (which so have no taskbar button of their own) and the popup menus, and hears the shell's broadcasts.
HWND OwnerWindow();

// Runs `tick` at every interval from the event loop until StopTicks; returns the timer's id.
UINT_PTR StartTicks(int milliseconds, std::function<void()> tick);
void StopTicks(UINT_PTR id);
// Runs `task` once, `milliseconds` from now, from the event loop.
void RunOnce(int milliseconds, std::function<void()> task);
// Runs `task` from the event loop as a posted message; safe from any thread.
void Post(std::function<void()> task);

// The message the tray icons send to the program window.
inline constexpr UINT TrayCallbackMessage = WM_APP + 1;
// Set by the tray: handles the tray's callback (wParam, lParam as Windows gives them).
void setTrayCallback(std::function<void(WPARAM, LPARAM)> handler);
// Set by the tray: runs when the taskbar has been made anew (Explorer started again), with none of the icons of
// the one before.
void setTaskbarCreated(std::function<void()> handler);

} // namespace platform::win32
