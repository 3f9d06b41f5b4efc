// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Fatal.h"
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Picture.h"
#include "platform/Twips.h"
#include "platform/win32/Wide.h"
#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/tray/TrayIcons.h"

#include <shellapi.h>

#include <cstring>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

namespace platform {

namespace {

std::optional<bool> testAvailable;

using IconKey = std::pair<Handle, std::uint32_t>;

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

std::string recordBytes(const NotifyIconData* data)
{
    if (!data)
        return "null";
    std::ostringstream hex;
    for (std::size_t k = 0; k < sizeof *data; ++k)
        hex << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<unsigned>(reinterpret_cast<const unsigned char*>(data)[k]);
    return hex.str();
}

// The window takes the callback as its MouseMove, with the mouse message as x in pixels.
void deliver(WPARAM id, LPARAM mouseMessage)
{
    if (ending())
        return;
    for (const auto& [key, tray] : trayIcons()) {
        if (tray.id != id)
            continue;
        if (tray.callbackMessage != WM_MOUSEMOVE)
            return;
        Form* form = Form::fromHandle(key.first);
        if (form && form->MouseMove)
            form->MouseMove(0, 0, pixelsToTwips(LOWORD(mouseMessage)), 0);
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
    record.hIcon = win32::iconOf(tray.picture, GetSystemMetrics(SM_CXSMICON));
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

bool add(const IconKey& key, const NotifyIconData& data)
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

bool modify(const IconKey& key, const NotifyIconData& data)
{
    const auto found = trayIcons().find(key);
    if (found == trayIcons().end())
        return false;
    apply(found->second, data);
    NOTIFYICONDATAW record = windowsRecord(found->second, data);
    return Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

bool removeIcon(UINT id)
{
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = win32::ProgramWindow();
    record.uID = id;
    return Shell_NotifyIconW(NIM_DELETE, &record) != FALSE;
}

bool remove(const IconKey& key)
{
    const auto found = trayIcons().find(key);
    if (found == trayIcons().end())
        return false;
    const UINT id = found->second.id;
    trayIcons().erase(found);
    return removeIcon(id);
}

} // namespace

bool Shell_NotifyIconA(std::uint32_t message, const NotifyIconData* data)
{
    Journal::write([&] { return "Shell_NotifyIconA " + std::to_string(message) + ' ' + recordBytes(data); });
    if (!data || data->cbSize != sizeof *data)
        return false;
    const IconKey key{data->hWnd, data->uID};
    switch (message) {
    case NIM_ADD:
        return add(key, *data);
    case NIM_MODIFY:
        return modify(key, *data);
    case NIM_DELETE:
        return remove(key);
    }
    return false;
}

// The taskbar's notification area is a window of the shell.
bool NotificationAreaAvailable()
{
    if (testAvailable)
        return *testAvailable;
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    return taskbar && FindWindowExW(taskbar, nullptr, L"TrayNotifyWnd", nullptr);
}

void setNotificationAreaForTesting(std::optional<bool> available) { testAvailable = available; }

namespace win32 {

void RemoveAllTrayIcons()
{
    for (const auto& [key, tray] : trayIcons())
        removeIcon(tray.id);
    trayIcons().clear();
}

} // namespace win32

} // namespace platform
