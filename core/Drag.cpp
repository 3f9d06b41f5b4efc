// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/ControlTable.h"
#include "platform/App.h"
#include "platform/PopupMenu.h"

using platform::False;
using platform::True;

// The controls that turn the device on a double-click are the face: they drag the window.
void Form1::routeDragEvents()
{
    // Goes by the design table, so a control given a turn there becomes a drag handle without a
    // change here.
    for (const ControlDesign& design : Form1Controls) {
        if (design.turn == Turn::None)
            continue;
        platform::PictureControl& face = control(design.name, design.index);
        face.MouseDown = [this](int button, int, float x, float y) { BeginDrag(button, x, y); };
        face.MouseMove = [this](int button, int, float x, float y) { DragMove(button, x, y); };
        face.MouseUp = [this](int button, int, float, float) { EndDrag(button); };
    }
}

void Form1::BeginDrag(int Button, float X, float Y)
{
    if (Button == platform::LeftButton) {
        // A second press during a drag must not replace the grab point, or the window would jump.
        if (state.Dragging != False)
            return;
        state.DragX = X;
        state.DragY = Y;
        state.Dragging = True;
        beginMove();
    } else if (Button == platform::RightButton) {
        platform::PopupMenu(mPopup);
    }
}

void Form1::DragMove(int Button, float X, float Y)
{
    if (Button != platform::LeftButton || state.Dragging == False)
        return;
    // X and Y are relative to the control, which travels with the window. Grabbed at 100 and now
    // at 130, with the window's left at 500, it moves to 530, and the pointer is over 100 again.
    const float newTop = (Y - state.DragY) + top();
    const float newLeft = (X - state.DragX) + left();
    move(newLeft, newTop);
    // Lets waiting events run during the drag, which can enter these handlers again, so it comes
    // last, when nothing more is read from the state.
    platform::DoEvents();
}

void Form1::EndDrag(int Button)
{
    if (Button == platform::LeftButton && state.Dragging != False)
        state.Dragging = False;
}
