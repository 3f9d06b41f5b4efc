// SPDX-License-Identifier: MIT
#include "about/Form2.h"

#include "face/StoredImages.h"

Form2::Form2()
    : Picture1(control<platform::PictureBox>("Picture1"))
    , cmdOK(control<platform::CommandButton>("cmdOK"))
    , Label4(control<platform::Label>("Label4"))
    , Line2(control<platform::Line>("Line2"))
    , Line1(control<platform::Line>("Line1"))
    , Label3(control<platform::Label>("Label3"))
    , Label2(control<platform::Label>("Label2"))
    , Label1(control<platform::Label>("Label1"))
    , lblTitle(control<platform::Label>("lblTitle"))
{
    for (int i = 0; i < 2; ++i)
        descriptions[i] = &control<platform::Label>("lblDescription", i);
    dialog.setIcon(DesignIcon());
    // Enter presses OK as the default button, and Esc as the cancel button.
    dialog.setDefaultButton(cmdOK);
    dialog.setCancelButton(cmdOK);
    cmdOK.Click = [this] { cmdOK_Click(); };
    chainTabOrder();
    dialog.setFocus(cmdOK);
    dialog.centreOnScreen();
    // The owner may discard this window in its handler: it runs from a copy.
    dialog.Unload = [this] {
        if (const std::function<void()> unload = Unload)
            unload();
    };
}

void Form2::chainTabOrder()
{
    std::vector<platform::DialogControl*> order;
    for (const AboutTabStop& stop : Form2TabOrder)
        order.push_back(&control<platform::DialogControl>(stop.name, stop.index));
    dialog.setTabOrder(order);
}

void Form2::Show() { dialog.show(); }

void Form2::cmdOK_Click() { dialog.close(); }
