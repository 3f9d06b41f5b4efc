// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Region.h"

#include <array>

// One region of the window's outline: an ellipse or a rectangle box in pixels of the window (right and
// bottom outside), and how it joins the outline built so far.
struct OutlinePart {
    enum Kind { Ellipse, Rectangle };
    Kind kind;
    int left;
    int top;
    int right;
    int bottom;
    int mode; // the first part is the base and joins nothing
};

// The egg: the upper part of a tall ellipse, the key-ring loop, a rounder ellipse below, and the loop's hole.
inline constexpr OutlinePart EggTop{OutlinePart::Ellipse, 5, 30, 142, 220, 0};
inline constexpr OutlinePart RingLoop{OutlinePart::Ellipse, 63, 24, 84, 40, platform::RGN_OR};
inline constexpr OutlinePart BelowEggTop{OutlinePart::Rectangle, 3, 120, 145, 220, platform::RGN_DIFF};
inline constexpr OutlinePart EggBottom{OutlinePart::Ellipse, 5, 60, 142, 194, platform::RGN_OR};
inline constexpr OutlinePart RingHole{OutlinePart::Ellipse, 69, 29, 79, 34, platform::RGN_DIFF};

inline constexpr std::array<OutlinePart, 5> Form1Outline{{EggTop, RingLoop, BelowEggTop, EggBottom, RingHole}};

// Builds the outline from its parts, each made just before it joins the base; the base is the outline.
platform::HRGN CreateOutlineRgn();
