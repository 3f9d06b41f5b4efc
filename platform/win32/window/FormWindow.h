// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FaceCanvas.h"
#include "platform/Form.h"
#include "platform/FormMouse.h"
#include "platform/PixelRegion.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

// The native window behind a form: it shows the form's controls and hands its events to them.
class FormWindow {
public:
    explicit FormWindow(Form& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return window; }
    // Composes the area anew, repaints it and follows the pointer's shape.
    void controlsChanged(const Rect& area);
    // The form's twips in pixels of the monitor the window is on, and back.
    int toDevice(double twips) const;
    float toTwips(int devicePixels) const;
    // Cuts the window to the region, given in the form's pixels.
    void setOutline(const PixelRegion& region, bool redraw);
    // Shows the form's icon in the window's title and taskbar button.
    void showIcon();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void paint();
    void pressed(int button, WPARAM held, bool doubleClick);
    void moved(WPARAM held);
    void released(int button, WPARAM held);
    // Hands a key going down or up to the form's handler.
    void key(bool down, WPARAM virtualKey);
    void dpiChanged(unsigned dpi, const RECT& suggested);
    // The pointer in pixels of the form, from its place on the screen when the message arose and the window's place
    // now: a drag moves the window between the two.
    PointerPlace pointer() const;
    void setControlCursor();

    Form& form;
    HWND window = nullptr;
    // Device pixels to a pixel of the form.
    int scale = 1;
    PixelRegion outline;
    FaceCanvas canvas;
    FormMouse mouse;
};

} // namespace platform
