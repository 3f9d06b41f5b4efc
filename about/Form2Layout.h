// SPDX-License-Identifier: MIT
#pragma once

#include <array>

enum class AboutKind { PictureBox, PushButton, Label, Line };

// The colours the About window's controls are drawn in; Default leaves the toolkit's own.
enum class AboutColor { Default, Black, White, ButtonShadow, Highlight3D };

// A control of the About window at its design place (twips from the top-left of the client area).
// Boxes have a left, top, width and height; lines run from (left, top) to (right, bottom).
struct AboutControlDesign {
    const char* name;
    int index; // -1 for a control that is not part of an array
    AboutKind kind;
    float left;
    float top;
    float width;
    float height;
    float right;
    float bottom;
    AboutColor color;
    const char* text;
};

inline constexpr float Form2Width = 5505;
inline constexpr float Form2Height = 2715;
inline constexpr const char* Form2Caption = "About Zorplet 2 Simulator";

inline constexpr const char* TrademarkNotice = "Zorplet is a made-up name for a toy.";

// The controls in stacking order, topmost first.
inline constexpr std::array<AboutControlDesign, 11> Form2Controls{{
    {"Picture1", -1, AboutKind::PictureBox, 60, 60, 1560, 2025, 0, 0, AboutColor::Default, ""},
    {"cmdOK", -1, AboutKind::PushButton, 4155, 2295, 1260, 345, 0, 0, AboutColor::Default, "OK"},
    {"lblDescription", 1, AboutKind::Label, 30, 2340, 3990, 300, 0, 0, AboutColor::White, TrademarkNotice},
    {"Label4", -1, AboutKind::Label, 1695, 300, 3810, 255, 0, 0, AboutColor::Black, "23 December, 1997"},
    {"Line2", -1, AboutKind::Line, 75, 2175, 0, 0, 5460, 2175, AboutColor::Highlight3D, ""},
    {"Line1", -1, AboutKind::Line, 60, 2160, 0, 0, 5445, 2160, AboutColor::ButtonShadow, ""},
    {"Label3", -1, AboutKind::Label, 1695, 1350, 3810, 255, 0, 0, AboutColor::Black, ZORPLET_HOMEPAGE_URL},
    {"Label2", -1, AboutKind::Label, 1695, 1035, 3810, 315, 0, 0, AboutColor::Black, "Written by the Zorplet 2 team"},
    {"Label1", -1, AboutKind::Label, 1695, 555, 3810, 315, 0, 0, AboutColor::Black,
     "For Microsoft Windows 95 or later, or Windows NT"},
    {"lblDescription", 0, AboutKind::Label, 45, 2355, 3990, 300, 0, 0, AboutColor::ButtonShadow, TrademarkNotice},
    {"lblTitle", -1, AboutKind::Label, 1695, 45, 3810, 255, 0, 0, AboutColor::Black, "Zorplet 2 Simulator (Beta Test)"},
}};

struct AboutTabStop {
    const char* name;
    int index;
};

// The tab order; only the controls that can take the focus join the focus chain.
inline constexpr std::array<AboutTabStop, 9> Form2TabOrder{{
    {"cmdOK", -1},
    {"lblDescription", 0},
    {"lblTitle", -1},
    {"Label1", -1},
    {"Label2", -1},
    {"Label3", -1},
    {"Picture1", -1},
    {"Label4", -1},
    {"lblDescription", 1},
}};
