// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"
#include "platform/MenuItem.h"
#include "platform/PictureControl.h"

#include <memory>
#include <vector>

// The device window as its tables build it: every picture control in stacking order and the popup
// menu tree. Form1 derives from it, so all of it exists before Form1 binds its names to it.
class Form1Base : public platform::Form {
protected:
    Form1Base();
    ~Form1Base();

    platform::PictureControl& control(const char* name, int index = -1) const;
    platform::MenuItem& menuItem(const char* name) const;

private:
    void addControls();
    void buildMenu();

    std::vector<std::unique_ptr<platform::MenuItem>> menuItems;
};
