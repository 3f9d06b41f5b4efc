// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"
#include "platform/FormMouse.h"
#include "platform/KeyRepeatFilter.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

// The native window behind a form: it paints the form's controls and hands its events to them.
class FormWindow {
public:
    explicit FormWindow(Form& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return window; }
    // Repaints the area and follows the pointer's shape.
    void controlsChanged(const Rect& area);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void paint();
    void pressed(int button, WPARAM held, bool doubleClick);
    void moved(WPARAM held);
    void released(int button, WPARAM held);
    void key(bool down, WPARAM virtualKey, LPARAM flags);
    // Hands a key that passed the repeat filter to the form's handler.
    void deliverKey(bool down, int virtualKey, int shift);
    // The pointer in pixels of the window, from its place on the screen when the message arose and the window's
    // place now: a drag moves the window between the two.
    POINT pointer() const;
    void setControlCursor();

    Form& form;
    HWND window = nullptr;
    FormMouse mouse;
    KeyRepeatFilter keys;
};

} // namespace platform
