// SPDX-License-Identifier: MIT
#pragma once

#include "about/Form2Base.h"

#include <array>
#include <functional>

// The About window: title, credits and the About picture, with an OK button that closes it.
// Constructing it is its Load: it builds the controls and centres the window on the screen.
class Form2 : public Form2Base {
public:
    Form2();

    platform::PictureBox& Picture1;
    platform::CommandButton& cmdOK;
    platform::Label& Label4;
    platform::Line& Line2;
    platform::Line& Line1;
    platform::Label& Label3;
    platform::Label& Label2;
    platform::Label& Label1;
    platform::Label& lblTitle;
    platform::Label& lblDescription(int index) const { return *descriptions.at(index); }

    // Shows the window where it stands, restored and in front.
    void Show();

    // The window has been closed by the user and is to be discarded.
    std::function<void()> Unload;

private:
    void chainTabOrder();
    void cmdOK_Click();

    std::array<platform::Label*, 2> descriptions{};
};
