/*
 * Flips the item's check mark, then passes the new state to SetTopmost.
 */
#include "core/Form1.h"

#include "shell/Module2.h"

void Form1::mPopupOnTop_Click()
{
    // Bitwise ~ turns 0 into -1 and -1 into 0.
    mPopupOnTop.setChecked(static_cast<platform::Boolean>(~mPopupOnTop.checked()));
    SetTopmost(*this, mPopupOnTop.checked());
}
