// SPDX-License-Identifier: MIT
#pragma once

#include "about/Form2Base.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The About window: title, credits and the About picture, with an OK button that closes it.
// Constructing it is its Load: it builds the controls and centres the window on the screen.
class Form2 : public Form2Base {
public:
    Form2();

    QLabel& Picture1;
    QPushButton& cmdOK;
    QLabel& Label4;
    QWidget& Line2;
    QWidget& Line1;
    QLabel& Label3;
    QLabel& Label2;
    QLabel& Label1;
    QLabel& lblTitle;
    QLabel& lblDescription(int index) const { return *descriptions.at(index); }

    // The window has been closed by the user and is to be discarded.
    std::function<void()> Unload;

protected:
    // Esc presses the OK button, as the window's cancel button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chainTabOrder();
    void cmdOK_Click();
    void CentreWindow();

    std::array<QLabel*, 2> descriptions{};
    // The window manager's frame changes the outer size; the first showing inside it centres again.
    bool centredInFrame = false;
};
