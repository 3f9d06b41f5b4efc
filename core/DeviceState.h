// SPDX-License-Identifier: MIT
#pragma once

#include "face/ControlTable.h"
#include "platform/VBTypes.h"

#include <cstdint>
#include <string>

// The selection cursor's values: CursorPos and LitIcon 0 to LastIcon name a menu icon, NoIcon none.
inline constexpr std::int16_t LastIcon = ZorpIconCount - 1;
inline constexpr std::int16_t NoIcon = ZorpIconCount;
// The heartbeat ticks a lit icon stays lit without a further cursor move.
inline constexpr std::int16_t CursorTimeoutTicks = 10;

// Everything the device remembers while it runs, in its declared order. Every field starts at
// zero, false or empty; the load sequence then gives most of them their start values.
struct DeviceState {
    std::int16_t AnimFrame = 0;                   // which of the two animation frames shows, 0 or 1
    std::string TrayTip;                          // tooltip of the tray icon
    platform::Boolean Dragging = platform::False; // the window follows the pointer
    float DragX = 0;                              // grab point inside the pressed control, twips
    float DragY = 0;
    platform::Boolean KeyAHeld = platform::False; // the keyboard key of button A is down
    platform::Boolean KeyBHeld = platform::False;
    platform::Boolean KeyCHeld = platform::False;
    platform::Boolean ChordLatched = platform::False; // an A+C chord switched the sound and is not fully released
    std::int16_t CursorPos = 0;                       // selection cursor: a menu icon or NoIcon
    std::int16_t LitIcon = 0;                         // menu icon made visible last, or NoIcon
    std::int16_t CursorTicks = 0;                     // heartbeat ticks before the selection clears, 0 none running
    std::string FrontSkin;                            // colour names of the front, back and button pictures
    std::string BackSkin;
    std::string ButtonSkin;
    std::int32_t TrayMsg = 0;                     // last tray callback message decoded
    platform::Boolean TrayBusy = platform::False; // the tray callback is running
};
