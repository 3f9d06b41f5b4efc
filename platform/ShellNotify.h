// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::uint32_t NIM_ADD = 0;
inline constexpr std::uint32_t NIM_MODIFY = 1;
inline constexpr std::uint32_t NIM_DELETE = 2;

inline constexpr std::uint32_t NIF_MESSAGE = 1;
inline constexpr std::uint32_t NIF_ICON = 2;
inline constexpr std::uint32_t NIF_TIP = 4;

// The mouse messages a tray icon reports to its window, in the low word of lParam.
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x200;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x203;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x205;
inline constexpr std::uint32_t WM_MBUTTONUP = 0x208;

// The first-version tray record in its ANSI layout: 88 bytes with 32-bit handles; wider
// handles keep the same fields at their natural alignment.
struct NotifyIconData {
    std::uint32_t cbSize;
    Handle hWnd;
    std::uint32_t uID;
    std::uint32_t uFlags;
    std::uint32_t uCallbackMessage;
    Handle hIcon;
    char szTip[64];
};

inline constexpr bool WideHandles = sizeof(Handle) == 8;
static_assert(sizeof(Handle) == 4 || WideHandles);
static_assert(offsetof(NotifyIconData, cbSize) == 0);
static_assert(offsetof(NotifyIconData, hWnd) == (WideHandles ? 8 : 4));
static_assert(offsetof(NotifyIconData, uID) == (WideHandles ? 16 : 8));
static_assert(offsetof(NotifyIconData, uFlags) == (WideHandles ? 20 : 12));
static_assert(offsetof(NotifyIconData, uCallbackMessage) == (WideHandles ? 24 : 16));
static_assert(offsetof(NotifyIconData, hIcon) == (WideHandles ? 32 : 20));
static_assert(offsetof(NotifyIconData, szTip) == (WideHandles ? 40 : 24));
static_assert(sizeof(NotifyIconData) == (WideHandles ? 104 : 88));

// Adds, changes or removes the tray icon that the record names by its window and uID. The
// icon's mouse activity comes back to that window as its callback message; the window takes
// WM_MOUSEMOVE on its MouseMove handler, with the mouse message as x in pixels. Returns false
// when the call is refused (an unknown window or icon, a record of another size, no tray).
bool Shell_NotifyIconA(std::uint32_t message, const NotifyIconData* data);

// Whether the desktop has a notification area for tray icons right now.
bool NotificationAreaAvailable();
// Tests decide whether a notification area exists; no value asks the desktop again.
void setNotificationAreaForTesting(std::optional<bool> available);

} // namespace platform
