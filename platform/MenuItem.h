// SPDX-License-Identifier: MIT
#pragma once

#include "platform/VBTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// One item of a menu tree: a caption with an optional access key ("&"), "-" for a separator,
// a check mark, and either a Click handler or a submenu of further items. An item is checkable
// when it can carry a check mark, set or not: trays that draw a box for a mark draw it on all of
// those alike. Every change to an item, its making and its end count in revision(), so that a
// tray that shows the menu asks the items again only when something has changed.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption)
        : name(std::move(name))
        , text(std::move(caption))
    {
        ++changes;
    }
    ~MenuItem() { ++changes; }
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string name;
    std::function<void()> Click;

    const std::string& caption() const { return text; }
    void setCaption(std::string caption) { changed(text, std::move(caption)); }
    bool visible() const { return shown; }
    void setVisible(bool visible) { changed(shown, visible); }
    bool checkable() const { return canCheck; }
    void setCheckable(bool checkable) { changed(canCheck, checkable); }
    Boolean checked() const { return check; }
    void setChecked(Boolean value) { changed(check, toBoolean(value != False)); }
    bool isSeparator() const { return text == "-"; }

    const std::vector<MenuItem*>& items() const { return submenu; }
    void setItems(std::vector<MenuItem*> items) { changed(submenu, std::move(items)); }
    void addItem(MenuItem& item)
    {
        submenu.push_back(&item);
        ++changes;
    }

    // Goes up with every change to any item.
    static std::uint64_t revision() { return changes; }

private:
    template <typename T>
    void changed(T& field, T value)
    {
        if (field != value) {
            field = std::move(value);
            ++changes;
        }
    }

    inline static std::uint64_t changes = 0;
    std::string text;
    bool shown = true;
    bool canCheck = false;
    Boolean check = False;
    std::vector<MenuItem*> submenu;
};

} // namespace platform
