// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "platform/App.h"
#include "platform/Region.h"
#include "shell/Outline.h"

void Form1::ShapeWindow()
{
    // The window ends up owning the outline.
    platform::SetWindowRgn(hWnd(), CreateOutlineRgn(), platform::True);
}

void Form1::CentreWindow()
{
    setLeft((platform::ScreenWidth() - width()) / 2);
    setTop((platform::ScreenHeight() - height()) / 2);
}
