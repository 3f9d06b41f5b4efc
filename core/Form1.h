// SPDX-License-Identifier: MIT
#pragma once

#include "about/AboutWindow.h"
#include "core/DeviceState.h"
#include "core/Form1Base.h"
#include "face/ColorSchemes.h"
#include "face/FacePictureFiles.h"
#include "platform/MenuItem.h"
#include "platform/PictureControl.h"
#include "platform/ShellNotify.h"
#include "platform/Timer.h"

#include <array>

// The device window: its picture controls, heartbeat, popup menu and every handler.
//
// The device keeps the names of its original design; what each stands for:
// - Form1: the device window itself, cut to the egg's outline; Form2 (about/): the About window.
// - Timer1: the heartbeat, whose tick every 500 ms flips the animation frame and counts down the cursor.
// - Handlers are named control_Event (ButtonA_MouseDown, mPopupSound_Click, Timer1_Timer); mPopup... are the
//   items of the popup menu, mColor(1) to mColor(6) those of its Color submenu.
// - FrontView, BackView: the two faces' pictures; ButtonA, ButtonB, ButtonC and ResetButton: the buttons.
// - ZorpScr: the LCD screen, the picture under the character and the menu icons; ZorpChar: the character on it.
// - ZorpIcon(0) to ZorpIcon(6): the seven menu icons around the screen that the selection cursor lights;
//   AttendIcon: an eighth icon, never shown.
// - TempChar(0), TempChar(1): holders of the character's two frames, and TempIcon(0), TempIcon(1) of the two icon
//   frames for the window and the tray; read once at start and placed outside the outline, never seen.
// - Skin: a colour name ("red", "yellow"); FrontSkin, BackSkin and ButtonSkin name the pictures of the scheme.
// - Form2's labels: lblTitle, Label1 (the platform line), Label2 (the author credit), Label3 (the web address),
//   Label4 (the date) and lblDescription(0), lblDescription(1) (the notice and its shadow); Picture1 its picture,
//   cmdOK its button.
class Form1 : public Form1Base {
public:
    Form1();
    ~Form1();

    // Window events.
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();

    DeviceState state;

    platform::PictureControl& ResetButton;
    platform::PictureControl& BackView;
    platform::PictureControl& ButtonC;
    platform::PictureControl& ButtonB;
    platform::PictureControl& ButtonA;
    platform::PictureControl& FrontView;
    platform::PictureControl& AttendIcon;
    platform::PictureControl& ZorpChar;
    platform::PictureControl& ZorpScr;
    platform::PictureControl& ZorpIcon(int index) const { return *zorpIcons.at(index); }
    platform::PictureControl& TempChar(int index) const { return *tempChars.at(index); }
    platform::PictureControl& TempIcon(int index) const { return *tempIcons.at(index); }

    platform::Timer Timer1;

    platform::MenuItem& mPopup;
    platform::MenuItem& mPopupStatus;
    platform::MenuItem& mPopupOnTop;
    platform::MenuItem& mPopupSound;
    platform::MenuItem& mPopupSide;
    platform::MenuItem& mPopupColor;
    platform::MenuItem& mPopupAbout;
    platform::MenuItem& mPopupClose;
    platform::MenuItem& mColor(int number) const { return *colorItems.at(number - 1); }

private:
    // Steps of the load sequence and the heartbeat, each in the file of its subject: the window's outline
    // and place, the face's pictures and places, the tray icon.
    void ShapeWindow();
    void CentreWindow();
    void LoadFacePictures();
    void PlaceControls();
    void AddTrayIcon();
    void RefreshTrayIcon();
    void DeleteTrayIcon();

    // Buttons A, B and C, and the selection cursor.
    void routeButtonEvents();
    void ButtonA_MouseDown(int Button, int Shift, float X, float Y);
    void ButtonA_MouseUp(int Button, int Shift, float X, float Y);
    void ButtonB_MouseDown(int Button, int Shift, float X, float Y);
    void ButtonB_MouseUp(int Button, int Shift, float X, float Y);
    void ButtonC_MouseDown(int Button, int Shift, float X, float Y);
    void ButtonC_MouseUp(int Button, int Shift, float X, float Y);
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    void ShowPressed(platform::PictureControl& button);
    void ShowReleased(platform::PictureControl& button);
    void Beep();
    void ButtonAChanged(bool pressed);
    void ButtonCChanged(bool pressed);
    void SwitchSoundByChord();
    void AdvanceCursor();

    // The two faces and the reset button.
    void routeFaceEvents();
    void ShowBack();
    void ShowFront();
    void mPopupSide_Click();
    void ResetButton_MouseDown(int Button, int Shift, float X, float Y);
    void ResetButton_MouseUp(int Button, int Shift, float X, float Y);

    // Colour schemes.
    void routeColorItems();
    void mColor_Click(int number);
    void UncheckColors();
    void ApplySkin();
    Skins skins() const;

    // Tray callback and the menu items of the tray.
    void connectTrayAndMenu();
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void mPopupStatus_Click();
    void mPopupSound_Click();
    void mPopupClose_Click();
    void ShowDevice();

    // The About window.
    void mPopupAbout_Click();

    // Shaped window, dragging and topmost.
    void mPopupOnTop_Click();
    void routeDragEvents();
    void BeginDrag(int Button, float X, float Y);
    void DragMove(int Button, float X, float Y);
    void EndDrag(int Button);

    std::array<platform::PictureControl*, LastIcon + 1> zorpIcons{};
    std::array<platform::PictureControl*, 2> tempChars{};
    std::array<platform::PictureControl*, 2> tempIcons{};
    std::array<platform::MenuItem*, ColorSchemes.size()> colorItems{};
    // The program's one tray record, filled once by the tray add and handed whole to every tray call;
    // only its icon changes afterwards.
    platform::NotifyIconData TrayData{};
    AboutWindow aboutWindow;
};
