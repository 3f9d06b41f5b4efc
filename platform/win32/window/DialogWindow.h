// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dialog.h"

#include "platform/win32/WindowsApi.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The native window behind a dialog: a top-level window owned by the owner window, so it has no taskbar button,
// whose keys go through IsDialogMessage (Tab, Enter for the default button, Esc for the cancel button).
class DialogWindow {
public:
    explicit DialogWindow(Dialog& dialog, const std::string& caption, int width, int height);
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    HWND hwnd() const { return window; }
    HFONT font() const { return dialogFont; }
    // The dots per inch the dialog is laid out and lettered for: its layout, made for 96, grows in proportion to
    // its font, not in whole factors as the device does.
    unsigned dpi() const { return layoutDpi; }
    // A length or place of the layout (in pixels at 96 dpi) on the device, rounded.
    int toDevice(int layoutPixels) const
    {
        return MulDiv(layoutPixels, static_cast<int>(layoutDpi), USER_DEFAULT_SCREEN_DPI);
    }
    // The dialog goes: the window no longer reports to it.
    void detach() { dialog = nullptr; }
    bool closing() const { return inClose; }
    // The control windows' numbers, as WM_COMMAND names them.
    int nextControlId() { return ++lastControlId; }
    void setDefaultButton(CommandButton& button) { defaultButton = &button; }
    void setCancelButton(CommandButton& button) { cancelButton = &button; }
    void addButton(int id, CommandButton& button) { buttons[id] = &button; }
    // A font of the dialog's face, this many tenths of a point smaller, kept as long as the window.
    HFONT smallerFont(int tenths);
    // Keeps a picture that the window shows for as long as the window lives.
    void keep(const Picture& picture) { pictures.push_back(picture); }

    // A label or a line: drawn by the dialog itself on its face, beneath its windows (the picture box and the
    // buttons), each above those added before it. A label is one line of text (wrapped at words if it must),
    // clipped to its box; a line fills its box.
    struct Drawing {
        RECT place{};
        std::wstring text;
        HFONT font = nullptr;
        // The colour; none keeps the desktop's colour of text.
        std::optional<Color> color;
    };
    void addDrawing(Drawing drawing);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void clicked(int id);
    void paint();

    Dialog* dialog;
    HWND window = nullptr;
    unsigned layoutDpi;
    HFONT dialogFont = nullptr;
    HICON icon = nullptr;
    CommandButton* defaultButton = nullptr;
    CommandButton* cancelButton = nullptr;
    std::map<int, CommandButton*> buttons;
    std::map<int, HFONT> smallerFonts;
    HWND focusControl = nullptr;
    std::vector<Picture> pictures;
    std::vector<Drawing> drawings;
    int lastControlId = 100;
    bool inClose = false;

    friend class Dialog;
};

// The native window of a dialog's control, which its dialog window owns.
class DialogControlWindow {
public:
    explicit DialogControlWindow(HWND window)
        : window(window)
    {
    }
    HWND hwnd() const { return window; }

private:
    HWND window;
};

namespace win32 {

// Hands a message for a dialog to IsDialogMessage; true if that took it.
bool HandleDialogMessage(MSG& message);

} // namespace win32

} // namespace platform
