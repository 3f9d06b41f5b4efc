// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/ColorSchemes.h"
#include "shell/Topmost.h"

using platform::False;

namespace {

// The heartbeat's period.
constexpr int HeartbeatMs = 500;

} // namespace

// Sets the colour names and the device state, shapes and places the window, then loads the
// pictures.
void Form1::Form_Load()
{
    state.FrontSkin = DefaultScheme.front;
    state.BackSkin = DefaultScheme.back;
    state.ButtonSkin = DefaultScheme.button;

    ShapeWindow();
    SetTopmost(*this, mPopupOnTop.checked());
    CentreWindow();

    Timer1.setInterval(HeartbeatMs);

    state.Dragging = False;
    state.KeyAHeld = False;
    state.KeyBHeld = False;
    state.KeyCHeld = False;
    state.ChordLatched = False;
    state.CursorPos = NoIcon;
    state.LitIcon = NoIcon;
    state.CursorTicks = 0;

    LoadFacePictures();
    PlaceControls();

    // The tray record takes its icon from the window, so this must come before AddTrayIcon.
    setIcon(TempIcon(state.AnimFrame).picture());

    state.AnimFrame = 0;
    // AddTrayIcon copies this text into the tray record, so it has to be set first.
    state.TrayTip = "Pulsating egg";

    AddTrayIcon();
}

void Form1::Form_Unload()
{
    // The same two steps as in mPopupClose_Click, which ends the program without coming through
    // here.
    DeleteTrayIcon();
    Timer1.setInterval(0);
}
