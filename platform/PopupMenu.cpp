// SPDX-License-Identifier: MIT
#include "platform/PopupMenu.h"

#include "platform/Backend.h"
#include "platform/Journal.h"

namespace platform {

namespace {

// Shows a menu through the backend, or asks the test chooser if one is set, then runs the chosen
// item's Click handler before returning.
std::function<MenuItem*(MenuItem&)> testChooser;

} // namespace

void PopupMenu(MenuItem& root)
{
    Journal::write([&] { return "PopupMenu " + root.name; });
    MenuItem* const chosen = testChooser ? testChooser(root) : backend::popUpMenu(root);
    // Calling an empty std::function would throw.
    if (chosen && chosen->Click)
        chosen->Click();
}

void setPopupChooserForTesting(std::function<MenuItem*(MenuItem&)> chooser) { testChooser = std::move(chooser); }

} // namespace platform
