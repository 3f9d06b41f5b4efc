/*
 * Moves the window when its pictures are dragged: a left press stores the grab point in state,
 * moves shift the window by the pointer's distance from that point, and the release ends the drag.
 * A right press opens the popup menu instead.
 */
#include "core/Form1.h"

#include "platform/App.h"
#include "platform/PopupMenu.h"

using platform::False;
using platform::True;

void Form1::routeDragEvents()
{
    std::vector<platform::PictureControl*> face{&FrontView, &BackView, &ZorpScr, &ZorpChar, &AttendIcon};
    for (int index = 0; index < 7; ++index)
        face.push_back(&ZorpIcon(index));
    for (platform::PictureControl* control : face) {
        control->MouseDown = [this](int button, int, float x, float y) { BeginDrag(button, x, y); };
        control->MouseMove = [this](int button, int, float x, float y) { DragMove(button, x, y); };
        control->MouseUp = [this](int button, int, float, float) { EndDrag(button); };
    }
}

void Form1::BeginDrag(int Button, float X, float Y)
{
    if (Button == platform::LeftButton) {
        // A further left press during a drag keeps the first grab point.
        if (state.Dragging != False)
            return;
        state.DragX = X;
        state.DragY = Y;
        state.Dragging = True;
    } else if (Button == platform::RightButton) {
        platform::PopupMenu(mPopup);
    }
}

void Form1::DragMove(int Button, float X, float Y)
{
    if (Button != platform::LeftButton || state.Dragging == False)
        return;
    // The control travels with the window, so the grab point stays valid: grabbed at 100 and now
    // at 130, a left of 500 becomes 530.
    const float newTop = (Y - state.DragY) + top();
    const float newLeft = (X - state.DragX) + left();
    move(newLeft, newTop);
    platform::DoEvents();
}

void Form1::EndDrag(int Button)
{
    if (Button == platform::LeftButton && state.Dragging != False)
        state.Dragging = False;
}
