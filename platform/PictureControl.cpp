// SPDX-License-Identifier: MIT
#include "platform/PictureControl.h"

#include "platform/Form.h"
#include "platform/Twips.h"

namespace platform {

// Keeps a control's place and size in twips and tells the form which pixels to repaint. Setters of
// the picture and place note the old rectangle, store the new value, then call changed(), which
// reports the union of both. The form is held by reference, so it must outlive the control.
PictureControl::PictureControl(Form& form, std::string name, int index, float left, float top, float width,
                               float height)
    : form(form)
    , controlName(std::move(name))
    , controlIndex(index)
    , placeLeft(left)
    , placeTop(top)
    , sizeWidth(width)
    , sizeHeight(height)
{
}

void PictureControl::setPicture(const Picture& picture)
{
    const Rect before = pixelRect();
    shown = picture;
    if (!picture.isNull()) {
        sizeWidth = pixelsToTwips(picture.size().width);
        sizeHeight = pixelsToTwips(picture.size().height);
    }
    changed(before);
}

void PictureControl::setLeft(float twips)
{
    const Rect before = pixelRect();
    placeLeft = twips;
    changed(before);
}

void PictureControl::setTop(float twips)
{
    const Rect before = pixelRect();
    placeTop = twips;
    changed(before);
}

void PictureControl::setVisible(bool visible)
{
    if (visible == isVisible)
        return;
    isVisible = visible;
    // Called directly because changed() would skip a control that has just been hidden and leave
    // its picture on the form.
    form.controlsChanged(pixelRect());
}

void PictureControl::setCursor(const Cursor& cursor)
{
    pointer = cursor;
    // A new cursor alters no pixels, so the form gets a default rectangle, even for a hidden
    // control.
    form.controlsChanged(Rect());
}

Rect PictureControl::pixelRect() const
{
    return {twipsToPixels(placeLeft), twipsToPixels(placeTop), twipsToPixels(sizeWidth), twipsToPixels(sizeHeight)};
}

// A hidden control shows nothing, so what it holds or where it lies needs no repaint.
void PictureControl::changed(const Rect& before)
{
    if (isVisible)
        form.controlsChanged(before.united(pixelRect()));
}

} // namespace platform
