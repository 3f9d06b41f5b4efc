// SPDX-License-Identifier: MIT
#include "platform/PopupMenu.h"

#include "platform/Journal.h"

#include <QCursor>
#include <QMenu>

namespace platform {

namespace {

std::function<MenuItem*(MenuItem&)> testChooser;

// Only checked items are checkable, so unchecked ones show no empty box.
void fill(QMenu& menu, const MenuItem& parent)
{
    for (MenuItem* item : parent.items()) {
        if (!item->visible())
            continue;
        if (item->isSeparator()) {
            menu.addSeparator();
        } else if (!item->items().empty()) {
            fill(*menu.addMenu(QString::fromStdString(item->caption())), *item);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item->caption()));
            action->setData(QVariant::fromValue(static_cast<void*>(item)));
            action->setCheckable(item->checked() != 0);
            action->setChecked(item->checked() != 0);
        }
    }
}

} // namespace

void PopupMenu(MenuItem& root)
{
    Journal::write([&] { return "PopupMenu " + root.name; });
    MenuItem* chosen = nullptr;
    if (testChooser) {
        chosen = testChooser(root);
    } else {
        QMenu menu;
        fill(menu, root);
        if (QAction* action = menu.exec(QCursor::pos()))
            chosen = static_cast<MenuItem*>(action->data().value<void*>());
    }
    if (chosen && chosen->Click)
        chosen->Click();
}

void setPopupChooserForTesting(std::function<MenuItem*(MenuItem&)> chooser) { testChooser = std::move(chooser); }

} // namespace platform
