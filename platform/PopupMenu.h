// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MenuItem.h"

#include <functional>

namespace platform {

// Pops up the items of `root` at the pointer and returns when the menu closes; if an item was
// chosen, its Click handler has run by then.
void PopupMenu(MenuItem& root);

// Tests choose the item (or none) instead of a user.
void setPopupChooserForTesting(std::function<MenuItem*(MenuItem& root)> chooser);

} // namespace platform
