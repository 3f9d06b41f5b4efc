// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Twips.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

namespace {

// Turns tray records into changes of one table of icons, keyed by window handle and uID.
// Shell_NotifyIconA checks the record and passes it to add, modify or remove, which keep the table
// and tell the backend, whose answer becomes the result. Mouse activity comes the other way,
// through deliverTrayCallback to the form's MouseMove handler. While the optional here holds a
// value, it replaces the desktop's answer about a notification area.
std::optional<bool> testAvailable;

std::string recordBytes(const NotifyIconData* data)
{
    if (!data)
        return "null";
    std::ostringstream hex;
    // The width applies to one output only, so it is set again for each byte; reading through
    // unsigned char keeps 0xff at two digits.
    for (std::size_t k = 0; k < sizeof *data; ++k)
        hex << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<unsigned>(reinterpret_cast<const unsigned char*>(data)[k]);
    return hex.str();
}

// Takes the fields that the record's flags name; gives the flags of those that took another value.
std::uint32_t take(backend::TrayIcon& icon, const NotifyIconData& data)
{
    std::uint32_t changed = 0;
    if (data.uFlags & NIF_MESSAGE) {
        if (icon.callbackMessage != data.uCallbackMessage)
            changed |= NIF_MESSAGE;
        icon.callbackMessage = data.uCallbackMessage;
    }
    // The picture is looked up again only when the handle differs from the one held.
    if ((data.uFlags & NIF_ICON) && data.hIcon != icon.iconHandle) {
        icon.iconHandle = data.hIcon;
        icon.picture = Picture::fromHandle(data.hIcon);
        changed |= NIF_ICON;
    }
    if (data.uFlags & NIF_TIP) {
        // The length stops at the array's size, so a tip that fills all 64 bytes needs no
        // terminating zero.
        const std::string_view tip(data.szTip, strnlen(data.szTip, sizeof data.szTip));
        if (tip != icon.tip) {
            icon.tip = tip;
            changed |= NIF_TIP;
        }
    }
    return changed;
}

// An icon is added once, for a window of ours; it is kept also when the tray refuses it, for a tray that may come
// later.
bool add(const backend::TrayIconKey& key, const NotifyIconData& data)
{
    if (backend::findTrayIcon(key) || !Form::fromHandle(key.first))
        return false;
    backend::TrayIcon icon;
    take(icon, data);
    const bool taken = backend::showTrayIcon(key, icon);
    // Stored whatever the tray answered, so after a false result a second NIM_ADD is refused while
    // NIM_MODIFY finds the icon.
    backend::trayIcons().emplace(key, std::move(icon));
    return taken;
}

bool modify(const backend::TrayIconKey& key, const NotifyIconData& data)
{
    backend::TrayIcon* const icon = backend::findTrayIcon(key);
    if (!icon)
        return false;
    const std::uint32_t changed = take(*icon, data);
    // The backend gets both the flags named and those whose value is new: a record with flags 7
    // that brings only another tip gives 7 and 4.
    return backend::updateTrayIcon(key, *icon, data.uFlags, changed);
}

bool remove(const backend::TrayIconKey& key)
{
    const auto found = backend::trayIcons().find(key);
    if (found == backend::trayIcons().end())
        return false;
    const bool released = backend::hideTrayIcon(key, found->second);
    // From removeAllTrayIcons, key refers into this very entry, so it must not be read after the
    // erase. The entry goes even when the backend reports failure.
    backend::trayIcons().erase(found);
    return released;
}

} // namespace

bool Shell_NotifyIconA(std::uint32_t message, const NotifyIconData* data)
{
    Journal::write([&] { return "Shell_NotifyIconA " + std::to_string(message) + ' ' + recordBytes(data); });
    if (!data || data->cbSize != sizeof *data)
        return false;
    const backend::TrayIconKey key{data->hWnd, data->uID};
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

std::map<backend::TrayIconKey, backend::TrayIcon>& backend::trayIcons()
{
    static std::map<TrayIconKey, TrayIcon> table;
    return table;
}

// The pointer stays valid while other icons come and go, until its own entry is erased.
backend::TrayIcon* backend::findTrayIcon(const TrayIconKey& key)
{
    const auto found = trayIcons().find(key);
    return found == trayIcons().end() ? nullptr : &found->second;
}

void backend::removeAllTrayIcons()
{
    // Takes the first entry afresh each time, because remove erases it.
    while (!trayIcons().empty())
        remove(trayIcons().begin()->first);
}

bool NotificationAreaAvailable()
{
    if (testAvailable)
        return *testAvailable;
    return backend::desktopHasNotificationArea();
}

void setNotificationAreaForTesting(std::optional<bool> available) { testAvailable = available; }

void backend::deliverTrayCallback(Handle window, std::uint32_t callbackMessage, std::uint32_t mouseMessage)
{
    if (ending() || callbackMessage != WM_MOUSEMOVE)
        return;
    Form* form = Form::fromHandle(window);
    // The message travels as the x coordinate: WM_LBUTTONUP, 514 pixels, arrives as 7710 twips.
    if (form && form->MouseMove)
        form->MouseMove(0, 0, pixelsToTwips(mouseMessage), 0);
}

} // namespace platform
