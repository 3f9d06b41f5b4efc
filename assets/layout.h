#pragma once

#include <QPoint>
#include <QRect>
#include <array>

// Where the device's window shows each picture, in window pixels. The front picture
// is drawn one row down and the back picture two rows down from the window's top.
namespace layout {

inline constexpr int kWindowWidth = 140;
inline constexpr int kWindowHeight = 173;
inline constexpr QPoint kFrontAt{0, 1};
inline constexpr QPoint kBackAt{0, 2};
inline constexpr QSize kFaceSize{140, 170};

inline constexpr QRect kScreen{34, 51, 72, 67};
inline constexpr QPoint kCharacterAt{58, 71};
inline constexpr QSize kCharacterSize{28, 30};
inline constexpr QSize kButtonSize{16, 16};
inline constexpr std::array<QPoint, 3> kButtonsAt{{{40, 137}, {62, 142}, {84, 137}}};
inline constexpr QPoint kResetAt{18, 65};
inline constexpr QSize kResetSize{10, 10};

struct IconPlace {
    QPoint at;
    QSize size;
};
// Menu icons 0 to 6, then the attention icon.
inline constexpr std::array<IconPlace, 8> kIcons{{
    {{40, 53}, {11, 13}},
    {{54, 53}, {13, 13}},
    {{70, 53}, {15, 13}},
    {{87, 53}, {14, 13}},
    {{35, 105}, {16, 13}},
    {{53, 105}, {17, 13}},
    {{70, 107}, {17, 13}},
    {{87, 108}, {15, 10}},
}};

// The window's back colour, which shows below the front picture.
inline constexpr unsigned kBackColour = 0xff800000;

} // namespace layout
