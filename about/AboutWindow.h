// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class Form2;

// The program's one About window: loaded when it is first shown, discarded when the user closes it,
// and gone with its owner.
class AboutWindow {
public:
    AboutWindow();
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // Loads the window if it is not loaded, which centres it, then shows it where it stands.
    void Show();

private:
    void unload();

    std::unique_ptr<Form2> window;
};
