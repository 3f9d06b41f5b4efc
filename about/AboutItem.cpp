/*
 * Opens the About window when the mPopupAbout menu item is clicked.
 */
#include "core/Form1.h"

void Form1::mPopupAbout_Click() { aboutWindow.Show(); }
