// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace platform {

// The full path of the folder that holds the running program file, without a trailing
// separator; asked afresh at every call.
std::string ProgramDirectory();
// Why `path` is not a folder: empty when it is one, else "No such folder", "Not a folder" or the system's words.
std::string notAFolder(const std::string& path);
// Tests run the device from a folder of their own.
void setProgramDirectoryForTesting(const std::string& directory);

// The program's title, which the platform's own messages to the user carry; set once at start.
std::string ProgramTitle();
void setProgramTitle(const std::string& title);

// The size of the whole screen, in twips. The screen is the primary monitor.
float ScreenWidth();
float ScreenHeight();
// Windows are placed from the screen's top-left corner, which on the desktop need not be at 0,0: its place there,
// in pixels.
Point ScreenOrigin();

// Handles the events already waiting, then returns.
void DoEvents();

// Ends the program at once: every window goes and no unload handler runs.
void End();
// Tests see the end instead of having it.
void setEndHandlerForTesting(std::function<void()> handler);

} // namespace platform
