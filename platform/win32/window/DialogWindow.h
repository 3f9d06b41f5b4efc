// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dialog.h"

#include "platform/win32/WindowsApi.h"

#include <map>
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
    // Device pixels to a pixel of the dialog's layout, and the dots per inch its letters are made for.
    int scale() const { return pixelScale; }
    unsigned dpi() const { return USER_DEFAULT_SCREEN_DPI * static_cast<unsigned>(pixelScale); }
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

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void clicked(int id);

    Dialog* dialog;
    HWND window = nullptr;
    int pixelScale;
    HFONT dialogFont = nullptr;
    HICON icon = nullptr;
    CommandButton* defaultButton = nullptr;
    CommandButton* cancelButton = nullptr;
    std::map<int, CommandButton*> buttons;
    std::map<int, HFONT> smallerFonts;
    HWND focusControl = nullptr;
    std::vector<Picture> pictures;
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
