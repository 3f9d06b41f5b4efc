// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/MenuItem.h"

#include "platform/win32/Wide.h"
#include "platform/win32/app/ProgramWindow.h"

#include <vector>

namespace platform::backend {

namespace {

// The menu's items by their command number, which is their place in `commands` plus one. Captions keep their access
// keys ("&"); a submenu is a popup of its own.
HMENU makeMenu(const MenuItem& parent, std::vector<MenuItem*>& commands)
{
    const HMENU menu = CreatePopupMenu();
    for (MenuItem* item : parent.items()) {
        if (!item->visible())
            continue;
        const std::wstring caption = win32::widen(item->caption());
        if (item->isSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item->items().empty()) {
            AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(makeMenu(*item, commands)),
                        caption.c_str());
        } else {
            commands.push_back(item);
            AppendMenuW(menu, MF_STRING | (item->checked() != False ? MF_CHECKED : MF_UNCHECKED), commands.size(),
                        caption.c_str());
        }
    }
    return menu;
}

} // namespace

// The menu belongs to the owner window, brought to the front first so that a click elsewhere closes the menu.
MenuItem* popUpMenu(MenuItem& root)
{
    std::vector<MenuItem*> commands;
    const HMENU menu = makeMenu(root, commands);
    const HWND owner = win32::OwnerWindow();
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(owner);
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return command >= 1 && command <= commands.size() ? commands[command - 1] : nullptr;
}

} // namespace platform::backend
