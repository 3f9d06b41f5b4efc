// SPDX-License-Identifier: MIT
#include "platform/FormMouse.h"

#include "platform/Twips.h"
#include "platform/VBTypes.h"

#include <cmath>

namespace platform {

namespace {

// The nearest pixel, halves rounded away from zero.
Point pixelOf(PointerPlace place)
{
    return {static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
}

// A place in twips from a control's top-left corner, the form in which relativeTo gives it to the
// mouse handlers.
struct Pointer {
    float x;
    float y;
};

Pointer relativeTo(const PictureControl& control, PointerPlace at)
{
    // The rectangle is read anew for each event, so a control that its own handler has just moved
    // is measured from where it now stands.
    const Rect rect = control.pixelRect();
    return {pixelsToTwips(at.x - rect.left), pixelsToTwips(at.y - rect.top)};
}

} // namespace

FormMouse::FormMouse(Form& form, std::function<void()> captureBegins, std::function<void()> captureEnds)
    : form(form)
    , captureBegins(std::move(captureBegins))
    , captureEnds(std::move(captureEnds))
{
}

PictureControl* FormMouse::drop()
{
    // Only the holder is cleared here and captureEnds does not run; the caller gets the control
    // back and can pass it to mouseUp.
    PictureControl* const dropped = holder;
    holder = nullptr;
    return dropped;
}

bool FormMouse::doubleClick(int button, PointerPlace hit)
{
    if (button != LeftButton)
        return false;
    PictureControl* target = form.controlAt(pixelOf(hit));
    if (!target || !target->DblClick)
        return false;
    // The holder is set before the handler runs, so the release that follows goes to this control
    // although it got no MouseDown.
    holder = target;
    if (captureBegins)
        captureBegins();
    target->DblClick();
    return true;
}

void FormMouse::press(int button, bool first, int shift, PointerPlace hit, PointerPlace at)
{
    // Only the first button chooses the holder. A second button pressed during a drag goes to the
    // same control, wherever the pointer is by then.
    if (first) {
        holder = form.controlAt(pixelOf(hit));
        if (captureBegins)
            captureBegins();
    }
    if (holder && holder->MouseDown) {
        const Pointer place = relativeTo(*holder, at);
        holder->MouseDown(button, shift, place.x, place.y);
    }
}

void FormMouse::move(int buttons, bool held, int shift, PointerPlace hit, PointerPlace at)
{
    // A holder without a MouseMove route still swallows the move, so nothing under the pointer
    // sees it during a drag.
    if (holder && held) {
        if (holder->MouseMove) {
            const Pointer place = relativeTo(*holder, at);
            holder->MouseMove(buttons, shift, place.x, place.y);
        }
        return;
    }
    const Point pixel = pixelOf(hit);
    // Moves outside the form are dropped: with a width of 200 pixels, column 199 still counts and
    // column 200 does not.
    const Rect whole{0, 0, twipsToPixels(form.width()), twipsToPixels(form.height())};
    if (!whole.contains(pixel))
        return;
    if (PictureControl* over = form.controlAt(pixel)) {
        if (over->MouseMove) {
            const Pointer place = relativeTo(*over, at);
            over->MouseMove(buttons, shift, place.x, place.y);
        }
    } else if (form.MouseMove) {
        form.MouseMove(buttons, shift, pixelsToTwips(hit.x), pixelsToTwips(hit.y));
    }
}

void FormMouse::release(int button, bool last, int shift, PointerPlace at)
{
    // Copied first, because the last button clears the holder before the release is delivered.
    PictureControl* const target = holder;
    if (last) {
        holder = nullptr;
        if (captureEnds)
            captureEnds();
    }
    if (target)
        mouseUp(*target, button, shift, at);
}

void FormMouse::mouseUp(PictureControl& control, int button, int shift, PointerPlace at)
{
    if (control.MouseUp) {
        const Pointer place = relativeTo(control, at);
        control.MouseUp(button, shift, place.x, place.y);
    }
}

} // namespace platform
