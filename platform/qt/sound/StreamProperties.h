// SPDX-License-Identifier: MIT
#pragma once

// What a desktop's volume mixer shows of the program's sound: its name and the icon of its desktop entry
// (named by the entry's id), and what the sounds are for.
inline constexpr char ApplicationName[] = "Zorplet 2";
inline constexpr char DesktopEntryId[] = ZORPLET_APP_ID;
inline constexpr char StreamName[] = "Sound cue";
inline constexpr char MediaRole[] = "event";
