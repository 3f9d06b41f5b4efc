// SPDX-License-Identifier: MIT
#include "about/Form2Base.h"

#include "face/StoredImages.h"

#include <optional>

namespace {

// Builds the About dialog from its constant table, one control for each entry. The constructor
// walks the table backwards, and each entry's kind decides which dialog call makes the control and
// which of its fields count. Each new control is then recorded beside its entry, which is what
// later lookups by name and index search.
std::optional<platform::Color> colorOf(AboutColor color)
{
    switch (color) {
    case AboutColor::Black:
        return platform::RGB(0, 0, 0);
    case AboutColor::White:
        return platform::RGB(255, 255, 255);
    case AboutColor::ButtonShadow:
        return platform::ButtonShadowColor;
    case AboutColor::Highlight3D:
        return platform::Highlight3DColor;
    case AboutColor::Default:
        break;
    }
    return std::nullopt;
}

platform::TwipsBox boxOf(const AboutControlDesign& design)
{
    return {design.left, design.top, design.width, design.height};
}

// The toolkit names an item of a control array "lblDescription(0)", as the design does.
std::string nativeName(const AboutControlDesign& design)
{
    return design.index < 0 ? std::string(design.name)
                            : std::string(design.name) + '(' + std::to_string(design.index) + ')';
}

} // namespace

Form2Base::Form2Base()
    : dialog(Form2Caption, Form2Width, Form2Height)
{
    // Later controls lie above earlier ones, so the controls go in from the bottom of the stack up.
    for (auto design = Form2Controls.rbegin(); design != Form2Controls.rend(); ++design)
        addControl(*design);
}

void Form2Base::addControl(const AboutControlDesign& design)
{
    // This name is for the toolkit alone; control() compares the table's own name and index.
    std::string name = nativeName(design);
    platform::DialogControl* added = nullptr;
    switch (design.kind) {
    case AboutKind::PictureBox:
        added = &dialog.addPictureBox(std::move(name), boxOf(design), AboutPicture());
        break;
    case AboutKind::PushButton:
        added = &dialog.addButton(std::move(name), boxOf(design), design.text);
        break;
    case AboutKind::Label:
        added = &dialog.addLabel(std::move(name), boxOf(design), design.text, colorOf(design.color));
        break;
    case AboutKind::Line:
        // Unlike a label, a line has to be given a colour, so Default falls back to the button
        // shadow.
        added = &dialog.addLine(std::move(name), design.left, design.top, design.right, design.bottom,
                                colorOf(design.color).value_or(platform::ButtonShadowColor));
        break;
    }
    // Keeps the entry's address, not a copy, so entries must come from a table that outlives the
    // window.
    controls.push_back({&design, added});
}
