// SPDX-License-Identifier: MIT
#pragma once

#include "platform/VBTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One item of a menu tree: a caption with an optional access key ("&"), "-" for a separator,
// a check mark, and either a Click handler or a submenu of further items. An item is checkable
// when it can carry a check mark, set or not: trays that draw a box for a mark draw it on all of
// those alike.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption)
        : name(std::move(name))
        , caption(std::move(caption))
    {
    }
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string name;
    std::string caption;
    bool visible = true;
    bool checkable = false;
    std::vector<MenuItem*> items;
    std::function<void()> Click;

    Boolean checked() const { return check; }
    void setChecked(Boolean value) { check = toBoolean(value != 0); }
    bool isSeparator() const { return caption == "-"; }

private:
    Boolean check = False;
};

} // namespace platform
