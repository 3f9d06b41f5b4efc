// SPDX-License-Identifier: MIT
#pragma once

#include "about/Form2Layout.h"
#include "platform/Dialog.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The About window as its table builds it: every control at its design place, in stacking order. Form2
// derives from it, so the controls exist before Form2 binds its names to them.
class Form2Base {
protected:
    Form2Base();

    // The control of that name, and of that index in its control array (-1 for a control of its own).
    template <typename Control>
    Control& control(const char* name, int index = -1) const
    {
        for (const Placed& each : controls)
            if (each.design->index == index && std::string_view(each.design->name) == name)
                if (auto* found = dynamic_cast<Control*>(each.control))
                    return *found;
        throw std::logic_error(std::string("no control ") + name);
    }

    platform::Dialog dialog;

private:
    struct Placed {
        const AboutControlDesign* design;
        platform::DialogControl* control;
    };

    void addControl(const AboutControlDesign& design);

    std::vector<Placed> controls;
};
