// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/Form.h"
#include "platform/WindowPos.h"
#include "platform/qt/window/FormWindow.h"

#include <QWindow>

namespace platform::backend {

// Only the place in the stacking order is carried out.
void placeInStackingOrder(const Form& form, int insertAfter, int, int, int, int, unsigned)
{
    const bool topmost = insertAfter == HWND_TOPMOST;
    // setWindowFlag would hide and recreate the window; the widget's flags only keep the setting for a
    // window not created yet and across hide and show, while the native window takes it live.
    QWidget* const window = form.window();
    Qt::WindowFlags windowFlags = window->windowFlags();
    windowFlags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window->overrideWindowFlags(windowFlags);
    if (QWindow* const native = window->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

} // namespace platform::backend
