// SPDX-License-Identifier: MIT
#pragma once

#include <array>

enum class Pointer { Standard, Hand, Pen };

// What a double-click on the control does. The controls that turn the device are also the
// ones that drag the window and open the menu with the right button.
enum class Turn { None, ToBack, ToFront };

// A picture control of the device window at its design place and size (twips).
struct ControlDesign {
    const char* name;
    int index; // -1 for a control that is not part of an array
    float left;
    float top;
    float width;
    float height;
    bool visibleAtStart;
    Pointer pointer;
    Turn turn;
};

// The controls of the device window in stacking order, topmost first.
inline constexpr std::array<ControlDesign, 20> Form1Controls{{
    {"ResetButton", -1, 270, 975, 150, 150, false, Pointer::Pen, Turn::None},
    {"BackView", -1, 2130, 2580, 2100, 2550, false, Pointer::Standard, Turn::ToFront},
    {"TempIcon", 1, 3615, 570, 480, 480, true, Pointer::Standard, Turn::None},
    {"TempIcon", 0, 3135, 585, 480, 480, true, Pointer::Standard, Turn::None},
    {"TempChar", 1, 2565, 540, 420, 450, true, Pointer::Standard, Turn::None},
    {"TempChar", 0, 2085, 525, 420, 450, true, Pointer::Standard, Turn::None},
    {"ButtonC", -1, 1260, 2055, 240, 240, true, Pointer::Hand, Turn::None},
    {"ButtonB", -1, 930, 2130, 240, 240, true, Pointer::Hand, Turn::None},
    {"ButtonA", -1, 600, 2055, 240, 240, true, Pointer::Hand, Turn::None},
    {"FrontView", -1, 15, 2580, 2100, 2550, true, Pointer::Standard, Turn::ToBack},
    {"AttendIcon", -1, 1305, 1605, 225, 150, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 6, 1050, 1575, 255, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 5, 795, 1575, 255, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 4, 525, 1575, 240, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 3, 1305, 795, 210, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 2, 1050, 795, 225, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 1, 810, 795, 195, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpIcon", 0, 600, 795, 165, 195, false, Pointer::Standard, Turn::ToBack},
    {"ZorpChar", -1, 870, 1065, 420, 450, true, Pointer::Standard, Turn::ToBack},
    {"ZorpScr", -1, 510, 765, 1080, 1005, true, Pointer::Standard, Turn::ToBack},
}};

// The menu icons ZorpIcon(0) to ZorpIcon(6) round the screen.
inline constexpr int ZorpIconCount = 7;

// A place set by the positioning step of the load sequence (twips).
struct ControlPlace {
    const char* name;
    int index;
    float left;
    float top;
};

// The positioning step, in its order; the holders keep their design places.
inline constexpr std::array<ControlPlace, 16> Form1Places{{
    {"BackView", -1, 0, 30},
    {"FrontView", -1, 0, 15},
    {"ResetButton", -1, 270, 976},
    {"ZorpScr", -1, 510, 765},
    {"ZorpIcon", 0, 600, 795},
    {"ZorpIcon", 1, 810, 795},
    {"ZorpIcon", 2, 1050, 795},
    {"ZorpIcon", 3, 1305, 795},
    {"ZorpIcon", 4, 525, 1575},
    {"ZorpIcon", 5, 795, 1575},
    {"ZorpIcon", 6, 1050, 1605},
    {"ZorpChar", -1, 870, 1065},
    {"AttendIcon", -1, 1305, 1620},
    {"ButtonA", -1, 600, 2055},
    {"ButtonB", -1, 930, 2130},
    {"ButtonC", -1, 1260, 2055},
}};

// The device window: 2100 x 2595 twips over a dark red back colour.
inline constexpr float Form1Width = 2100;
inline constexpr float Form1Height = 2595;
inline constexpr int Form1BackColor[3] = {128, 0, 0};
