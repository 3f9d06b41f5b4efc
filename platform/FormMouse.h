// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

#include <functional>

namespace platform {

// A place of the pointer in pixels of a form's window, where the window system may give fractions of a pixel.
struct PointerPlace {
    double x = 0;
    double y = 0;
};

// Where the mouse events of a form go, for every backend. A press goes to the topmost visible control under the
// pointer, which keeps the moves and the release (capture) until every button is up; the second press of a
// double-click with the left button goes to a control's DblClick route alone, where it has one; moves with no
// control holding the mouse go to the control under the pointer, or to the form over its own surface. `hit` is
// where the window system says an event arose, `at` the pointer relative to the window where it stands now: a drag
// moves the window between the two. Buttons and shift are the VB codes.
class FormMouse {
public:
    // captureBegins runs as a control takes the mouse, captureEnds as the last button goes up, before the release
    // is handed on; either may be empty.
    FormMouse(Form& form, std::function<void()> captureBegins, std::function<void()> captureEnds);

    // The control that holds the mouse during a press, or none.
    PictureControl* captured() const { return holder; }
    // The press is over without its release reaching the window: the control that held the mouse, or none.
    PictureControl* drop();

    // The second press of a double-click: whether a DblClick route took it; if not, it is an ordinary press.
    bool doubleClick(int button, PointerPlace hit);
    // A button goes down; `first` when no other one is held.
    void press(int button, bool first, int shift, PointerPlace hit, PointerPlace at);
    // The pointer moves; `held` when any button is down, also one without a code.
    void move(int buttons, bool held, int shift, PointerPlace hit, PointerPlace at);
    // A button goes up; `last` when no other one is held any more.
    void release(int button, bool last, int shift, PointerPlace at);

    // Hands a release to the control, if it takes them.
    static void mouseUp(PictureControl& control, int button, int shift, PointerPlace at);

private:
    Form& form;
    std::function<void()> captureBegins;
    std::function<void()> captureEnds;
    PictureControl* holder = nullptr;
};

} // namespace platform
