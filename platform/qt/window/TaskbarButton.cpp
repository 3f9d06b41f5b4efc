// SPDX-License-Identifier: MIT
#include "platform/qt/window/TaskbarButton.h"

#include "platform/qt/app/X11Display.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

// Adds the skip-taskbar state to the native X11 window, and returns early where there is no X11
// connection.
void HideTaskbarButton(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const xcb_atom_t skip = platform::InternAtom("_NET_WM_STATE_SKIP_TASKBAR");
    // Appending keeps the states already listed in the property.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, platform::InternAtom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        1, &skip);
    // xcb buffers requests; the flush sends this one out now.
    xcb_flush(connection);
}
