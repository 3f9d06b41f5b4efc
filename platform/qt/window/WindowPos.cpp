// SPDX-License-Identifier: MIT
#include "platform/WindowPos.h"

#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/qt/window/FormWindow.h"

#include <QWindow>

namespace platform {

void SetWindowPos(Handle hWnd, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    Journal::write([&] {
        std::string entry = "SetWindowPos " + std::to_string(hWnd);
        for (const int value : {insertAfter, x, y, cx, cy})
            entry += ' ' + std::to_string(value);
        return entry + ' ' + std::to_string(flags);
    });
    const Form* const form = Form::fromHandle(hWnd);
    if (!form || (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST))
        return;
    const bool topmost = insertAfter == HWND_TOPMOST;
    // setWindowFlag would hide and recreate the window; the widget's flags only keep the setting for a
    // window not created yet and across hide and show, while the native window takes it live.
    QWidget* const window = form->window();
    Qt::WindowFlags windowFlags = window->windowFlags();
    windowFlags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window->overrideWindowFlags(windowFlags);
    if (QWindow* const native = window->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

} // namespace platform
