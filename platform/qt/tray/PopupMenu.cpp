// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/MenuItem.h"

#include <QCursor>
#include <QMenu>

namespace platform::backend {

namespace {

// Only checked items are checkable, so unchecked ones show no empty box.
void fill(QMenu& menu, const MenuItem& parent)
{
    for (MenuItem* item : parent.items()) {
        if (!item->visible())
            continue;
        if (item->isSeparator()) {
            menu.addSeparator();
        } else if (!item->items().empty()) {
            // Qt makes `menu` the owner of the submenu; its own action carries no item pointer, so
            // only leaf entries lead back to a MenuItem.
            fill(*menu.addMenu(QString::fromStdString(item->caption())), *item);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item->caption()));
            // popUpMenu reads this back as void*, so both casts must stay in step.
            action->setData(QVariant::fromValue(static_cast<void*>(item)));
            action->setCheckable(item->checked() != False);
            action->setChecked(item->checked() != False);
        }
    }
}

} // namespace

// Blocks until the menu closes, then gives the chosen item, or null if it was dismissed; the tree
// must outlive the call, since actions hold bare pointers.
MenuItem* popUpMenu(MenuItem& root)
{
    QMenu menu;
    fill(menu, root);
    QAction* action = menu.exec(QCursor::pos());
    return action ? static_cast<MenuItem*>(action->data().value<void*>()) : nullptr;
}

} // namespace platform::backend
