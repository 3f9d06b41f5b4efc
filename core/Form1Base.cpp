// SPDX-License-Identifier: MIT
#include "core/Form1Base.h"

#include "face/ColorSchemes.h"
#include "face/ControlTable.h"
#include "face/StoredImages.h"
#include "shell/MenuTree.h"

#include <stdexcept>
#include <string>

using platform::PictureControl;

Form1Base::Form1Base()
    : Form("Zorplet 2", Form1Width, Form1Height, platform::RGB(Form1BackColor[0], Form1BackColor[1], Form1BackColor[2]))
{
    addControls();
    buildMenu();
}

Form1Base::~Form1Base() = default;

void Form1Base::addControls()
{
    for (const ControlDesign& design : Form1Controls) {
        PictureControl& added =
            addControl(design.name, design.index, design.left, design.top, design.width, design.height);
        added.setVisible(design.visibleAtStart);
        if (design.pointer == Pointer::Hand)
            added.setCursor(HandCursor());
        else if (design.pointer == Pointer::Pen)
            added.setCursor(PenCursor());
    }
}

void Form1Base::buildMenu()
{
    // The path from the root to the item added last: parents[n] is the latest item at level n.
    std::vector<platform::MenuItem*> parents;
    auto add = [&](int level, const char* name, const char* caption, bool checked, bool checkable) {
        auto item = std::make_unique<platform::MenuItem>(name, caption);
        item->setChecked(platform::toBoolean(checked));
        item->setCheckable(checkable);
        // Cuts the path back to the new item's ancestors. After a level 1 item the path holds two
        // entries; another level 1 item cuts it to one, the root, which becomes its parent. A row
        // may therefore lie at most one level below the row before it.
        parents.resize(level);
        if (level > 0)
            parents[level - 1]->addItem(*item);
        // Must come before the move, which empties item. The raw pointer stays good because
        // menuItems takes over the same object.
        parents.push_back(item.get());
        menuItems.push_back(std::move(item));
    };
    for (const MenuDesign& design : PopupMenuTree) {
        add(design.level, design.name, design.caption, design.checkedAtStart, design.checkable);
        // The colour items come from the scheme table and go in right after their parent, one
        // level deeper, while it still ends the path.
        if (std::string(design.name) == "mPopupColor")
            for (const ColorScheme& scheme : ColorSchemes)
                add(design.level + 1, scheme.item, scheme.caption, scheme.checkedAtStart, true);
    }
    menuItems.front()->setVisible(false);
}

PictureControl& Form1Base::control(const char* name, int index) const
{
    // Both name and index must match: the default -1 finds only controls outside an array.
    for (const auto& each : controls())
        if (each->index() == index && each->name() == name)
            return *each;
    throw std::logic_error(std::string("no control ") + name);
}

platform::MenuItem& Form1Base::menuItem(const char* name) const
{
    for (const auto& each : menuItems)
        if (each->name == name)
            return *each;
    throw std::logic_error(std::string("no menu item ") + name);
}
