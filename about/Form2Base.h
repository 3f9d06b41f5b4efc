// SPDX-License-Identifier: MIT
#pragma once

#include "about/Form2Layout.h"

#include <QDialog>
#include <QString>

#include <stdexcept>
#include <string>

// The About window as its table builds it: every control at its design place, in stacking order. Form2
// derives from it, so the controls exist before Form2 binds its names to them.
class Form2Base : public QDialog {
protected:
    Form2Base();

    template <typename Control>
    Control& control(const char* name, int index = -1) const
    {
        if (auto* found = findChild<Control*>(controlName(name, index), Qt::FindDirectChildrenOnly))
            return *found;
        throw std::logic_error(std::string("no control ") + name);
    }

private:
    static QString controlName(const char* name, int index);
    void addControl(const AboutControlDesign& design);
};
