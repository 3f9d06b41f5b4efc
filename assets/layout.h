// SPDX-License-Identifier: MIT
#pragma once

#include "face/ControlTable.h"
#include "platform/Twips.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <string_view>

// Where the device's window shows each picture, in window pixels, read from the program's own
// control table. The front picture is drawn one row down and the back picture two rows down
// from the window's top.
namespace layout {

constexpr int pixels(float twips) { return int(twips / platform::TwipsPerPixel); }

constexpr QPoint placeOf(std::string_view name, int index = -1)
{
    for (const ControlPlace& place : Form1Places)
        if (place.name == name && place.index == index)
            return {pixels(place.left), pixels(place.top)};
    return {};
}

constexpr QSize sizeOf(std::string_view name, int index = -1)
{
    for (const ControlDesign& design : Form1Controls)
        if (design.name == name && design.index == index)
            return {pixels(design.width), pixels(design.height)};
    return {};
}

inline constexpr int kWindowWidth = pixels(Form1Width);
inline constexpr int kWindowHeight = pixels(Form1Height);
inline constexpr QPoint kFrontAt = placeOf("FrontView");
inline constexpr QPoint kBackAt = placeOf("BackView");
inline constexpr QSize kFaceSize = sizeOf("FrontView");

inline constexpr QRect kScreen{placeOf("ZorpScr"), sizeOf("ZorpScr")};
inline constexpr QPoint kCharacterAt = placeOf("ZorpChar");
inline constexpr QSize kCharacterSize = sizeOf("ZorpChar");
inline constexpr QSize kButtonSize = sizeOf("ButtonA");
inline constexpr std::array<QPoint, 3> kButtonsAt{{placeOf("ButtonA"), placeOf("ButtonB"), placeOf("ButtonC")}};
inline constexpr QPoint kResetAt = placeOf("ResetButton");
inline constexpr QSize kResetSize = sizeOf("ResetButton");

struct IconPlace {
    QPoint at;
    QSize size;
};
// Menu icons 0 to 6, then the attention icon.
inline constexpr std::array<IconPlace, 8> kIcons{{
    {placeOf("ZorpIcon", 0), sizeOf("ZorpIcon", 0)},
    {placeOf("ZorpIcon", 1), sizeOf("ZorpIcon", 1)},
    {placeOf("ZorpIcon", 2), sizeOf("ZorpIcon", 2)},
    {placeOf("ZorpIcon", 3), sizeOf("ZorpIcon", 3)},
    {placeOf("ZorpIcon", 4), sizeOf("ZorpIcon", 4)},
    {placeOf("ZorpIcon", 5), sizeOf("ZorpIcon", 5)},
    {placeOf("ZorpIcon", 6), sizeOf("ZorpIcon", 6)},
    {placeOf("AttendIcon"), sizeOf("AttendIcon")},
}};

// The window's back colour, which shows below the front picture.
inline constexpr unsigned kBackColour =
    0xff000000u | unsigned(Form1BackColor[0]) << 16 | unsigned(Form1BackColor[1]) << 8 | unsigned(Form1BackColor[2]);

} // namespace layout
