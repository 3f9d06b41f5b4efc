// SPDX-License-Identifier: MIT
#pragma once

namespace platform::win32 {

// Takes every icon the program put in the tray out of it.
void RemoveAllTrayIcons();

} // namespace platform::win32
