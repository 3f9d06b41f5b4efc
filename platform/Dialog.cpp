// SPDX-License-Identifier: MIT
#include "platform/Dialog.h"

#include <utility>

namespace platform {

// Builds a dialog's controls: the public adding calls all pass through one template, which
// constructs the control on the dialog's native window and stores it in an owning list.
template <typename Control, typename... Arguments>
Control& Dialog::add(Arguments&&... arguments)
{
    controls.push_back(std::make_unique<Control>(*native, std::forward<Arguments>(arguments)...));
    // The reference outlives later additions: when the list grows, only the owning pointers move,
    // not the controls.
    return static_cast<Control&>(*controls.back());
}

Label& Dialog::addLabel(std::string name, const TwipsBox& box, const std::string& text, std::optional<Color> color)
{
    return add<Label>(std::move(name), box, text, color);
}

Line& Dialog::addLine(std::string name, float x1, float y1, float x2, float y2, Color color)
{
    return add<Line>(std::move(name), x1, y1, x2, y2, color);
}

PictureBox& Dialog::addPictureBox(std::string name, const TwipsBox& box, const Picture& picture)
{
    return add<PictureBox>(std::move(name), box, picture);
}

CommandButton& Dialog::addButton(std::string name, const TwipsBox& box, const std::string& caption)
{
    return add<CommandButton>(std::move(name), box, caption);
}

} // namespace platform
