// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/window/DisplayScale.h"

#include <shellapi.h>

namespace platform {

// The Windows icon is ours under a number of its own; whether the shell took it.
struct backend::NativeTrayIcon {
    UINT id;
    bool inShell = false;
};

void backend::NativeTrayIconDeleter::operator()(NativeTrayIcon* icon) const { delete icon; }

namespace {

// The mouse message of the icon of this number goes to its window.
void deliver(WPARAM id, LPARAM mouseMessage)
{
    for (const auto& [key, tray] : backend::trayIcons()) {
        if (tray.native->id != id)
            continue;
        if (tray.callbackMessage)
            backend::deliverTrayCallback(key.first, *tray.callbackMessage, LOWORD(mouseMessage));
        return;
    }
}

// The icon's record in Windows' own form, with the fields that the flags name. The tip of at most 63 bytes fits the
// record's 128 UTF-16 units whole.
NOTIFYICONDATAW windowsRecord(const backend::TrayIcon& tray, std::uint32_t flags)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = tray.native->id;
    record.uFlags = flags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
    record.uCallbackMessage = win32::TrayCallbackMessage;
    // The notification area is on the primary monitor, its icons of the small size at its scale.
    record.hIcon = win32::iconOf(tray.picture, win32::systemMetricAtDpi(SM_CXSMICON, win32::primaryDpi()));
    MultiByteToWideChar(CP_UTF8, 0, tray.tip.data(), static_cast<int>(tray.tip.size()), record.szTip,
                        ARRAYSIZE(record.szTip) - 1);
    return record;
}

// The icon goes to the shell whole, its callback always with it; the shell's answer says whether it holds the icon.
// A shell that holds it already refuses to add it again, and takes the record as a change.
void addToShell(backend::TrayIcon& tray)
{
    NOTIFYICONDATAW record = windowsRecord(tray, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    tray.native->inShell = Shell_NotifyIconW(NIM_ADD, &record) || Shell_NotifyIconW(NIM_MODIFY, &record);
}

// A taskbar made anew (Explorer started again) holds none of the icons of the one before; TaskbarCreated may also
// come while it still holds them.
void addAllAgain()
{
    for (auto& [key, tray] : backend::trayIcons())
        addToShell(tray);
}

} // namespace

bool backend::showTrayIcon(const TrayIconKey&, TrayIcon& icon)
{
    static bool listening = false;
    if (!listening) {
        win32::setTrayCallback(deliver);
        win32::setTaskbarCreated(addAllAgain);
        listening = true;
    }
    static UINT lastId = 0;
    icon.native.reset(new NativeTrayIcon{++lastId});
    addToShell(icon);
    return icon.native->inShell;
}

bool backend::updateTrayIcon(const TrayIconKey&, TrayIcon& icon, std::uint32_t named, std::uint32_t)
{
    NOTIFYICONDATAW record = windowsRecord(icon, named);
    return Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

bool backend::hideTrayIcon(const TrayIconKey&, TrayIcon& icon)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = icon.native->id;
    return Shell_NotifyIconW(NIM_DELETE, &record) != FALSE;
}

// The shell's own word: whether it took an icon of ours; before any, whether there is a taskbar to take one.
bool backend::desktopHasNotificationArea()
{
    if (trayIcons().empty())
        return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
    for (const auto& [key, tray] : trayIcons())
        if (tray.native->inShell)
            return true;
    return false;
}

} // namespace platform
