// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "platform/PopupMenu.h"
#include "platform/Twips.h"
#include "shell/SoundCue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using platform::NIM_ADD;
using platform::NIM_DELETE;
using platform::NIM_MODIFY;
using platform::Shell_NotifyIconA;

// Puts the device's icon in the tray and answers the mouse there. The calls share one TrayData
// record: AddTrayIcon fills it, and RefreshTrayIcon and DeleteTrayIcon send it again, so adding
// comes first. Its callback message is WM_MOUSEMOVE, so tray events arrive in Form_MouseMove,
// which shows the device or opens the menu.
void Form1::AddTrayIcon()
{
    TrayData.cbSize = sizeof TrayData;
    TrayData.hWnd = hWnd();
    TrayData.uID = 1;
    TrayData.uFlags = platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP;
    TrayData.uCallbackMessage = platform::WM_MOUSEMOVE;
    TrayData.hIcon = icon().handle();
    std::memset(TrayData.szTip, ' ', sizeof TrayData.szTip);
    // The + 1 takes in the terminating null, which ends the tip ahead of the spaces.
    std::memcpy(TrayData.szTip, state.TrayTip.c_str(), std::min(sizeof TrayData.szTip, state.TrayTip.size() + 1));
    Shell_NotifyIconA(NIM_ADD, &TrayData);

    // Without a notification area the icon cannot be reached, so the device shows itself.
    if (!platform::NotificationAreaAvailable())
        ShowDevice();
}

void Form1::RefreshTrayIcon()
{
    TrayData.hIcon = icon().handle();
    Shell_NotifyIconA(NIM_MODIFY, &TrayData);
}

void Form1::DeleteTrayIcon() { Shell_NotifyIconA(NIM_DELETE, &TrayData); }

// The tray's callbacks arrive as mouse moves whose x in pixels is the tray's mouse message.
void Form1::Form_MouseMove(int, int, float X, float)
{
    // Rounding keeps a float error in the division from yielding the neighbouring message number.
    state.TrayMsg = static_cast<std::int32_t>(std::lround(X / platform::TwipsPerPixel));
    // PopupMenu returns only once the menu closes; callbacks that arrive meanwhile stop here, so
    // no second menu opens.
    if (state.TrayBusy != platform::False)
        return;
    state.TrayBusy = platform::True;
    if (state.TrayMsg == static_cast<std::int32_t>(platform::WM_LBUTTONDBLCLK)) {
        PlayCue(AssetPath(AssetFiles::restoreCue), mPopupSound.checked());
        ShowDevice();
    } else if (state.TrayMsg == static_cast<std::int32_t>(platform::WM_RBUTTONUP)) {
        platform::PopupMenu(mPopup);
    }
    state.TrayBusy = platform::False;
}
