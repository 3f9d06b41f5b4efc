// SPDX-License-Identifier: MIT
#include "about/AboutWindow.h"

#include "about/Form2.h"

AboutWindow::AboutWindow() = default;

AboutWindow::~AboutWindow() = default;

void AboutWindow::Show()
{
    if (!window) {
        window = std::make_unique<Form2>();
        window->Unload = [this] { unload(); };
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Called from the window's own close event, so the window goes once that event is done.
void AboutWindow::unload() { window.release()->deleteLater(); }
