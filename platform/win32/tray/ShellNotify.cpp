// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Picture.h"
#include "platform/win32/Wide.h"
#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/window/DisplayScale.h"

#include <shellapi.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace platform {

namespace {

using IconKey = backend::TrayIconKey;

// One icon in the tray: the Windows icon is ours under a number of its own, what the records said last, and whether
// the shell took it. The picture is held so that its icon lives as long as the tray shows it.
struct TrayIcon {
    UINT id;
    Picture picture;
    std::wstring tip;
    std::optional<std::uint32_t> callbackMessage;
    bool inShell = false;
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

// The icon's record in Windows' own form, with the fields that the flags name.
NOTIFYICONDATAW windowsRecord(const TrayIcon& tray, std::uint32_t flags)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = tray.id;
    record.uFlags = flags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
    record.uCallbackMessage = win32::TrayCallbackMessage;
    // The notification area is on the primary monitor, its icons of the small size at its scale.
    record.hIcon = win32::iconOf(tray.picture, win32::systemMetricAtDpi(SM_CXSMICON, win32::primaryDpi()));
    lstrcpynW(record.szTip, tray.tip.c_str(), ARRAYSIZE(record.szTip));
    return record;
}

void apply(TrayIcon& tray, const NotifyIconData& data)
{
    if (data.uFlags & NIF_MESSAGE)
        tray.callbackMessage = data.uCallbackMessage;
    if (data.uFlags & NIF_ICON)
        tray.picture = Picture::fromHandle(data.hIcon);
    if (data.uFlags & NIF_TIP)
        tray.tip = win32::widen(std::string(data.szTip, strnlen(data.szTip, sizeof data.szTip)));
}

// The icon goes to the shell whole, its callback always with it; the shell's answer says whether it holds the icon.
// A shell that holds it already refuses to add it again, and takes the record as a change.
void addToShell(TrayIcon& tray)
{
    NOTIFYICONDATAW record = windowsRecord(tray, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    tray.inShell = Shell_NotifyIconW(NIM_ADD, &record) || Shell_NotifyIconW(NIM_MODIFY, &record);
}

// A taskbar made anew (Explorer started again) holds none of the icons of the one before; TaskbarCreated may also
// come while it still holds them.
void addAllAgain()
{
    for (auto& [key, tray] : trayIcons())
        addToShell(tray);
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
        win32::setTaskbarCreated(addAllAgain);
        listening = true;
    }
    static UINT lastId = 0;
    TrayIcon tray{++lastId, {}, {}, {}};
    apply(tray, data);
    addToShell(tray);
    // An icon the shell refused is kept, for the taskbar that may come later.
    const bool taken = tray.inShell;
    trayIcons()[key] = std::move(tray);
    return taken;
}

bool backend::modifyTrayIcon(const IconKey& key, const NotifyIconData& data)
{
    const auto found = trayIcons().find(key);
    if (found == trayIcons().end())
        return false;
    apply(found->second, data);
    NOTIFYICONDATAW record = windowsRecord(found->second, data.uFlags);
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

// The shell's own word: whether it took an icon of ours; before any, whether there is a taskbar to take one.
bool backend::desktopHasNotificationArea()
{
    if (trayIcons().empty())
        return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
    for (const auto& [key, tray] : trayIcons())
        if (tray.inShell)
            return true;
    return false;
}

void backend::removeAllTrayIcons()
{
    for (const auto& [key, tray] : trayIcons())
        removeIcon(tray.id);
    trayIcons().clear();
}

} // namespace platform
