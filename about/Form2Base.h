// SPDX-License-Identifier: MIT
#pragma once

#include "about/Form2Layout.h"
#include "platform/Dialog.h"

#include <stdexcept>
#include <string>
#include <vector>

// The About window as its table builds it: every control at its design place, in stacking order. Form2
// derives from it, so the controls exist before Form2 binds its names to them.
class Form2Base {
protected:
    Form2Base();

    template <typename Control>
    Control& control(const char* name, int index = -1) const
    {
        const std::string wanted = controlName(name, index);
        for (platform::DialogControl* each : controls)
            if (each->name() == wanted)
                if (auto* found = dynamic_cast<Control*>(each))
                    return *found;
        throw std::logic_error(std::string("no control ") + name);
    }

    platform::Dialog dialog;

private:
    static std::string controlName(const char* name, int index);
    void addControl(const AboutControlDesign& design);

    std::vector<platform::DialogControl*> controls;
};
