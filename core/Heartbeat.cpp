// SPDX-License-Identifier: MIT
#include "core/Form1.h"

// Each tick flips the two-frame animation on the screen, window icon and tray, then counts down
// the cursor and puts out the lit icon at zero.
void Form1::Timer1_Timer()
{
    state.AnimFrame = state.AnimFrame == 1 ? 0 : 1;
    ZorpChar.setPicture(TempChar(state.AnimFrame).picture());
    setIcon(TempIcon(state.AnimFrame).picture());
    // Reads the window's icon, so it must follow setIcon.
    RefreshTrayIcon();

    if (state.CursorTicks > 0) {
        --state.CursorTicks;
        if (state.CursorTicks == 0 && state.LitIcon < NoIcon) {
            ZorpIcon(state.LitIcon).setVisible(false);
            state.CursorPos = NoIcon;
            state.LitIcon = NoIcon;
        }
    }
}
