// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// One item of the device's popup menu; level 0 is the invisible root, level 2 the colour submenu.
struct MenuDesign {
    int level;
    const char* name;
    const char* caption;
    bool checkedAtStart;
};

// The colour items come from the colour scheme table, in its order, right after mPopupColor.
inline constexpr std::array<MenuDesign, 10> PopupMenuTree{{
    {0, "mPopup", "Popup", false},
    {1, "mPopupStatus", "&Show", false},
    {1, "mPopupSep0", "-", false},
    {1, "mPopupOnTop", "Always On &Top", true},
    {1, "mPopupSound", "&Sound", true},
    {1, "mPopupSide", "&Back", false},
    {1, "mPopupColor", "C&olor", false},
    {1, "mPopupAbout", "&About...", false},
    {1, "mPopupSep2", "-", false},
    {1, "mPopupClose", "&Close", false},
}};
