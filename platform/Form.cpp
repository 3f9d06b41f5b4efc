// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/Backend.h"

#include <map>
#include <sstream>

namespace platform {

namespace {

std::map<Handle, Form*>& forms()
{
    static std::map<Handle, Form*> table;
    return table;
}

} // namespace

std::string backend::journalTwips(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

const Form* backend::shownForm()
{
    for (const auto& [handle, form] : forms())
        if (form->visible())
            return form;
    return nullptr;
}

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

Form::~Form() { forms().erase(handle); }

Form* Form::fromHandle(Handle handle)
{
    const auto found = forms().find(handle);
    return found == forms().end() ? nullptr : found->second;
}

PictureControl& Form::addControl(const std::string& name, int index, float left, float top, float width, float height)
{
    stack.push_back(std::make_unique<PictureControl>(*this, name, index, left, top, width, height));
    return *stack.back();
}

PictureControl* Form::controlAt(Point pixel) const
{
    for (const auto& control : stack)
        if (control->visible() && control->pixelRect().contains(pixel))
            return control.get();
    return nullptr;
}

} // namespace platform
