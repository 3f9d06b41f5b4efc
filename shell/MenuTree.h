// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// One item of the device's popup menu; level 0 is the invisible root, level 2 the colour submenu. A checkable item
// can carry a check mark.
struct MenuDesign {
    int level;
    const char* name;
    const char* caption;
    bool checkedAtStart;
    bool checkable;
};

// The colour items come from the colour scheme table, in its order, right after mPopupColor.
inline constexpr std::array<MenuDesign, 10> PopupMenuTree{{
    {0, "mPopup", "Popup", false, false},
    {1, "mPopupStatus", "&Show", false, false},
    {1, "mPopupSep0", "-", false, false},
    {1, "mPopupOnTop", "Always On &Top", true, true},
    {1, "mPopupSound", "&Sound", true, true},
    {1, "mPopupSide", "&Back", false, false},
    {1, "mPopupColor", "C&olor", false, false},
    {1, "mPopupAbout", "&About...", false, false},
    {1, "mPopupSep2", "-", false, false},
    {1, "mPopupClose", "&Close", false, false},
}};
