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
    window->Show();
}

// Called from the window's own close, which the platform lets finish before the window goes.
void AboutWindow::unload() { window.reset(); }
