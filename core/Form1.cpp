// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/ColorSchemes.h"
#include "face/StoredImages.h"

// Builds the device window by tying its members to controls and menu items looked up by name, then
// connecting their events. The arrays for icons and colour items are filled before the routing
// starts, so the handlers find them ready. Those handlers capture this, so the form must stay
// where it was built for as long as events can arrive.
Form1::Form1()
    : ResetButton(control("ResetButton"))
    , BackView(control("BackView"))
    , ButtonC(control("ButtonC"))
    , ButtonB(control("ButtonB"))
    , ButtonA(control("ButtonA"))
    , FrontView(control("FrontView"))
    , AttendIcon(control("AttendIcon"))
    , ZorpChar(control("ZorpChar"))
    , ZorpScr(control("ZorpScr"))
    , Timer1("Timer1")
    , mPopup(menuItem("mPopup"))
    , mPopupStatus(menuItem("mPopupStatus"))
    , mPopupOnTop(menuItem("mPopupOnTop"))
    , mPopupSound(menuItem("mPopupSound"))
    , mPopupSide(menuItem("mPopupSide"))
    , mPopupColor(menuItem("mPopupColor"))
    , mPopupAbout(menuItem("mPopupAbout"))
    , mPopupClose(menuItem("mPopupClose"))
{
    for (int i = 0; i <= LastIcon; ++i)
        zorpIcons[i] = &control("ZorpIcon", i);
    for (int i = 0; i < 2; ++i) {
        tempChars[i] = &control("TempChar", i);
        tempIcons[i] = &control("TempIcon", i);
    }
    // An item's position here equals its scheme's position in ColorSchemes, so one index serves
    // for both.
    for (std::size_t i = 0; i < ColorSchemes.size(); ++i)
        colorItems[i] = &menuItem(ColorSchemes[i].item);

    setIcon(DesignIcon());
    routeButtonEvents();
    routeFaceEvents();
    routeColorItems();
    routeDragEvents();
    connectTrayAndMenu();
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Unload = [this] { Form_Unload(); };
}

Form1::~Form1() = default;
