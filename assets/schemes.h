// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <array>

// The colours of the six shells, by the colour names of the front and back pictures.
struct ShellScheme {
    const char* name;
    QRgb upper; // the shell above the buttons
    QRgb lower; // the shell from the buttons down
    QRgb plate; // the face plate round the LCD
    QRgb lettering;
};

inline constexpr std::array<ShellScheme, 6> kShellSchemes{{
    {"red", qRgb(214, 34, 44), qRgb(214, 34, 44), qRgb(246, 212, 86), qRgb(255, 226, 120)},
    {"blackred", qRgb(44, 44, 52), qRgb(204, 30, 40), qRgb(206, 206, 214), qRgb(250, 214, 70)},
    {"navyblue", qRgb(34, 52, 132), qRgb(34, 52, 132), qRgb(150, 178, 226), qRgb(240, 216, 90)},
    {"silver", qRgb(184, 190, 202), qRgb(184, 190, 202), qRgb(86, 92, 112), qRgb(60, 66, 90)},
    {"white", qRgb(238, 238, 232), qRgb(238, 238, 232), qRgb(118, 176, 228), qRgb(214, 60, 96)},
    {"black", qRgb(38, 38, 44), qRgb(38, 38, 44), qRgb(150, 152, 164), qRgb(214, 180, 60)},
}};

struct ButtonScheme {
    const char* name;
    QRgb body;
};

inline constexpr std::array<ButtonScheme, 3> kButtonSchemes{{
    {"yellow", qRgb(250, 204, 40)},
    {"white", qRgb(236, 236, 230)},
    {"black", qRgb(44, 44, 50)},
}};
