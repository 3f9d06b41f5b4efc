// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "platform/App.h"
#include "shell/SoundCue.h"
#include "shell/Topmost.h"

// Connects the window's mouse moves and the menu items to their handlers, and holds the handlers
// that show or hide the device, switch its sound and topmost state, and end the program. The menu
// items themselves keep the state: a check mark or caption is read back where it is needed.
void Form1::connectTrayAndMenu()
{
    MouseMove = [this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); };
    menu = &mPopup;
    mPopupStatus.Click = [this] { mPopupStatus_Click(); };
    mPopupSound.Click = [this] { mPopupSound_Click(); };
    mPopupClose.Click = [this] { mPopupClose_Click(); };
    mPopupOnTop.Click = [this] { mPopupOnTop_Click(); };
    mPopupAbout.Click = [this] { mPopupAbout_Click(); };
}

void Form1::ShowDevice()
{
    // The caption also records whether the device is hidden: mPopupStatus_Click compares it with
    // "&Show", so the text and the window's visibility must change together.
    mPopupStatus.setCaption("&Hide");
    setVisible(true);
}

void Form1::mPopupStatus_Click()
{
    if (mPopupStatus.caption() == "&Show") {
        PlayCue(AssetPath(AssetFiles::restoreCue), mPopupSound.checked());
        ShowDevice();
    } else {
        PlayCue(AssetPath(AssetFiles::hideCue), mPopupSound.checked());
        mPopupStatus.setCaption("&Show");
        setVisible(false);
    }
}

void Form1::mPopupSound_Click()
{
    // The complement works as a switch because it turns 0 into -1 and -1 into 0.
    mPopupSound.setChecked(static_cast<platform::Boolean>(~mPopupSound.checked()));
    // Passes True rather than the item's new state, so the cue for switching off is asked for like
    // the one for switching on.
    PlayCue(AssetPath(AssetFiles::switchCue), platform::True);
}

// Ends the program at once: the unload sequence does not run, so the tray icon goes here.
void Form1::mPopupClose_Click()
{
    DeleteTrayIcon();
    Timer1.setInterval(0);
    platform::End();
}

void Form1::mPopupOnTop_Click()
{
    mPopupOnTop.setChecked(static_cast<platform::Boolean>(~mPopupOnTop.checked()));
    SetTopmost(*this, mPopupOnTop.checked());
}

void Form1::mPopupAbout_Click() { aboutWindow.Show(); }
