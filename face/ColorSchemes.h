// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// A colour item of the menu and the colour names it puts into the device state.
struct ColorScheme {
    const char* item;
    const char* caption;
    const char* front;
    const char* back;
    const char* button;
    bool checkedAtStart;
};

// The back folder has no "blackred" picture: that scheme uses the red back.
inline constexpr std::array<ColorScheme, 6> ColorSchemes{{
    {"mColor1", "&Red", "red", "red", "yellow", true},
    {"mColor2", "Blac&k and Red", "blackred", "red", "white", false},
    {"mColor3", "&Navy Blue", "navyblue", "navyblue", "yellow", false},
    {"mColor4", "&Silver", "silver", "silver", "black", false},
    {"mColor5", "&White", "white", "white", "black", false},
    {"mColor6", "&Black", "black", "black", "white", false},
}};

// The scheme the device starts in.
inline constexpr const ColorScheme& DefaultScheme = ColorSchemes[0];
