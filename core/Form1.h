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
