// SPDX-License-Identifier: MIT
#include "platform/ShellNotify.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Twips.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace platform {

namespace {

// Passes tray icon requests to the backend and brings the icons' mouse activity back to their
// window as MouseMove calls. The value set by tests changes only what NotificationAreaAvailable()
// answers, not how requests are handled.
std::optional<bool> testAvailable;

std::string recordBytes(const NotifyIconData* data)
{
    if (!data)
        return "null";
    std::ostringstream hex;
    // The width lasts for one output only, so it is set again for each byte: 10 gives 0a.
    for (std::size_t k = 0; k < sizeof *data; ++k)
        hex << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<unsigned>(reinterpret_cast<const unsigned char*>(data)[k]);
    return hex.str();
}

} // namespace

bool Shell_NotifyIconA(std::uint32_t message, const NotifyIconData* data)
{
    // Written ahead of the checks, so refused calls are in the journal too.
    Journal::write([&] { return "Shell_NotifyIconA " + std::to_string(message) + ' ' + recordBytes(data); });
    if (!data || data->cbSize != sizeof *data)
        return false;
    const backend::TrayIconKey key{data->hWnd, data->uID};
    switch (message) {
    case NIM_ADD:
        return backend::addTrayIcon(key, *data);
    case NIM_MODIFY:
        return backend::modifyTrayIcon(key, *data);
    case NIM_DELETE:
        return backend::removeTrayIcon(key);
    }
    return false;
}

bool NotificationAreaAvailable()
{
    if (testAvailable)
        return *testAvailable;
    return backend::desktopHasNotificationArea();
}

void setNotificationAreaForTesting(std::optional<bool> available) { testAvailable = available; }

// Only icons whose callback message is WM_MOUSEMOVE reach the form. The mouse message travels as
// x: WM_LBUTTONUP, 0x202, arrives as 514 pixels converted to twips, with button, shift and y zero.
void backend::deliverTrayCallback(Handle window, std::uint32_t callbackMessage, std::uint32_t mouseMessage)
{
    if (ending() || callbackMessage != WM_MOUSEMOVE)
        return;
    Form* form = Form::fromHandle(window);
    if (form && form->MouseMove)
        form->MouseMove(0, 0, pixelsToTwips(mouseMessage), 0);
}

} // namespace platform
