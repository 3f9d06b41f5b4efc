// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Journal.h"

#include <map>
#include <sstream>

namespace platform {

namespace {

// The table is built on first use, so it exists even for a form made during static initialisation.
// It holds plain pointers and owns no form.
std::map<Handle, Form*>& forms()
{
    static std::map<Handle, Form*> table;
    return table;
}

// Twips as the journal writes them: at most six digits, with no trailing zeros ("9502.5").
std::string journalTwips(float value)
{
    // The stream's default precision rounds 12345.67 to "12345.7"; from a million up it switches
    // to an exponent, so 1234567 becomes "1.23457e+06".
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

// Walks the forms in handle order, so with several visible the one whose handle sorts first is
// returned.
const Form* backend::shownForm()
{
    for (const auto& [handle, form] : forms())
        if (form->visible())
            return form;
    return nullptr;
}

// The native window is the last member, so openWindow receives a form whose handle, size and
// colour are already set. The form enters the table only afterwards: fromHandle cannot find it
// while its window is being opened.
Form::Form(const std::string& caption, float widthTwips, float heightTwips, Color backColor)
    : title(caption)
    , handle(newHandle())
    , widthTwips(widthTwips)
    , heightTwips(heightTwips)
    , back(backColor)
    , native(openWindow(*this))
{
    forms()[handle] = this;
}

// The handle is forgotten first; then the native window goes before the controls, as members are
// destroyed in reverse order.
Form::~Form() { forms().erase(handle); }

Form* Form::fromHandle(Handle handle)
{
    const auto found = forms().find(handle);
    return found == forms().end() ? nullptr : found->second;
}

PictureControl& Form::addControl(const std::string& name, int index, float left, float top, float width, float height)
{
    // Each control has its own allocation, so the returned reference stays valid when the vector
    // grows.
    stack.push_back(std::make_unique<PictureControl>(*this, name, index, left, top, width, height));
    return *stack.back();
}

PictureControl* Form::controlAt(Point pixel) const
{
    // Controls are added from the top down, so the first match is the topmost.
    for (const auto& control : stack)
        if (control->visible() && control->pixelRect().contains(pixel))
            return control.get();
    return nullptr;
}

void Form::setIcon(const Picture& picture)
{
    Journal::write([&] { return "Icon " + picture.path(); });
    // Stored before the backend call, which is passed only the form and not the picture.
    windowIcon = picture;
    backend::showWindowIcon(*this);
}

bool Form::visible() const { return backend::windowShows(*this); }

void Form::setVisible(bool visible)
{
    Journal::write([&] { return std::string(visible ? "Show" : "Hide"); });
    backend::showWindow(*this, visible);
}

void Form::close() { backend::closeWindow(*this); }

float Form::left() const { return backend::windowLeft(*this); }
float Form::top() const { return backend::windowTop(*this); }

void Form::setLeft(float twips)
{
    Journal::write([&] { return "Left " + journalTwips(twips); });
    backend::placeWindow(*this, twips, top());
}

void Form::setTop(float twips)
{
    Journal::write([&] { return "Top " + journalTwips(twips); });
    backend::placeWindow(*this, left(), twips);
}

void Form::move(float left, float top)
{
    Journal::write([&] { return "Move " + journalTwips(left) + ' ' + journalTwips(top); });
    backend::dragWindow(*this, left, top);
}

void Form::beginMove() { backend::beginWindowDrag(*this); }

void Form::setMask(const PixelRegion& region, bool redraw) { backend::setWindowOutline(*this, region, redraw); }

void Form::controlsChanged(const Rect& area) { backend::repaintControls(*this, area); }

// Once its window is unloaded the program has nothing left to show: it ends.
void backend::windowClosed(Form& form)
{
    // After Fatal has begun, neither Unload nor End runs from here.
    if (ending())
        return;
    if (form.Unload)
        form.Unload();
    End();
}

void backend::keyReached(const Form& form, bool down, int keyCode, int shift)
{
    const Form::KeyHandler& handler = down ? form.KeyDown : form.KeyUp;
    if (!ending() && keyCode != 0 && handler)
        handler(keyCode, shift);
}

} // namespace platform
