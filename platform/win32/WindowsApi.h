// SPDX-License-Identifier: MIT
#pragma once

// windows.h defines macros named as some of our layer's own names (RGB, LoadCursor, HWND_TOPMOST, NIM_ADD, ...).
// Our headers come first, so that their declarations stand; where windows.h's macro has the same value as our
// constant, either name serves from here on. LoadCursor stays ours: Windows' own is called LoadCursorW.
#include "platform/Color.h"
#include "platform/Cursor.h"
#include "platform/ShellNotify.h"
#include "platform/Sound.h"
#include "platform/WindowPos.h"

#include <windows.h>

#undef LoadCursor
