// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Picture.h"
#include "platform/win32/Wide.h"
#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/tray/TrayIcons.h"
#include "platform/win32/window/DisplayScale.h"

#include <shellapi.h>

#include <cstring>
#include <map>
#include <optional>

namespace platform {

namespace {

using IconKey = backend::TrayIconKey;

// One icon in the tray: the Windows icon is ours under a number of its own, and what the record said last. The
// picture is held so that its icon lives as long as the tray shows it.
struct TrayIcon {
    UINT id;
    Picture picture;
    std::optional<std::uint32_t> callbackMessage;
};

std::map<IconKey, TrayIcon>& trayIcons()
{
    static std::map<IconKey, TrayIcon> table;
    return table;
}

// The mouse message of the icon of this number goes to its window.
void deliver(WPARAM id, LPARAM mouseMessage)
{
    for (const auto& [key, tray] : trayIcons()) {
        if (tray.id != id)
            continue;
        if (tray.callbackMessage)
            backend::deliverTrayCallback(key.first, *tray.callbackMessage, LOWORD(mouseMessage));
        return;
    }
}

// The record in Windows' own form, with the fields that the flags name.
NOTIFYICONDATAW windowsRecord(const TrayIcon& tray, const NotifyIconData& data)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = tray.id;
    record.uFlags = data.uFlags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
    record.uCallbackMessage = win32::TrayCallbackMessage;
    // The notification area is on the primary monitor, its icons of the small size at its scale.
    record.hIcon = win32::iconOf(tray.picture, win32::systemMetricAtDpi(SM_CXSMICON, win32::primaryDpi()));
    const std::wstring tip = win32::widen(std::string(data.szTip, strnlen(data.szTip, sizeof data.szTip)));
    lstrcpynW(record.szTip, tip.c_str(), ARRAYSIZE(record.szTip));
    return record;
}

void apply(TrayIcon& tray, const NotifyIconData& data)
{
    if (data.uFlags & NIF_MESSAGE)
        tray.callbackMessage = data.uCallbackMessage;
    if (data.uFlags & NIF_ICON)
        tray.picture = Picture::fromHandle(data.hIcon);
}

bool removeIcon(UINT id)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = id;
    return Shell_NotifyIconW(NIM_DELETE, &record) != FALSE;
}

} // namespace

bool backend::addTrayIcon(const IconKey& key, const NotifyIconData& data)
{
    if (trayIcons().count(key) || !Form::fromHandle(key.first))
        return false;
    static bool listening = false;
    if (!listening) {
        win32::setTrayCallback(deliver);
        listening = true;
    }
    static UINT lastId = 0;
    TrayIcon tray{++lastId, {}, {}};
    apply(tray, data);
    NOTIFYICONDATAW record = windowsRecord(tray, data);
    record.uFlags |= NIF_MESSAGE;
    if (!Shell_NotifyIconW(NIM_ADD, &record))
        return false;
    trayIcons()[key] = std::move(tray);
    return true;
}

bool backend::modifyTrayIcon(const IconKey& key, const NotifyIconData& data)
{
    const auto found = trayIcons().find(key);
    if (found == trayIcons().end())
        return false;
    apply(found->second, data);
    NOTIFYICONDATAW record = windowsRecord(found->second, data);
    return Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

bool backend::removeTrayIcon(const IconKey& key)
{
    const auto found = trayIcons().find(key);
    if (found == trayIcons().end())
        return false;
    const UINT id = found->second.id;
    trayIcons().erase(found);
    return removeIcon(id);
}

// The taskbar's notification area is a window of the shell.
bool backend::desktopHasNotificationArea()
{
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    return taskbar && FindWindowExW(taskbar, nullptr, L"TrayNotifyWnd", nullptr);
}

namespace win32 {

void RemoveAllTrayIcons()
{
    for (const auto& [key, tray] : trayIcons())
        removeIcon(tray.id);
    trayIcons().clear();
}

} // namespace win32

} // namespace platform
