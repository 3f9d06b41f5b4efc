// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Form;

// A windowless control that draws one picture at its own size, with transparency, at a place
// in twips on its form. Mouse events carry the button code, the shift state and the pointer
// in twips relative to the control.
class PictureControl {
public:
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

    PictureControl(Form& form, std::string name, int index, float left, float top, float width, float height);

    const std::string& name() const { return controlName; }
    int index() const { return controlIndex; }

    const Picture& picture() const { return shown; }
    // Takes the picture and the picture's size; an empty picture keeps the current size.
    void setPicture(const Picture& picture);

    float left() const { return placeLeft; }
    float top() const { return placeTop; }
    float width() const { return sizeWidth; }
    float height() const { return sizeHeight; }
    void setLeft(float twips);
    void setTop(float twips);

    bool visible() const { return isVisible; }
    void setVisible(bool visible);

    // The pointer over the control's rectangle; no cursor means the form's standard arrow.
    const std::optional<Cursor>& cursor() const { return pointer; }
    void setCursor(const Cursor& cursor);

    // The control's rectangle in pixels of the form.
    Rect pixelRect() const;

    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;
    std::function<void()> DblClick;

private:
    void changed(const Rect& before);

    Form& form;
    std::string controlName;
    int controlIndex;
    float placeLeft;
    float placeTop;
    float sizeWidth;
    float sizeHeight;
    bool isVisible = true;
    Picture shown;
    std::optional<Cursor> pointer;
};

} // namespace platform
