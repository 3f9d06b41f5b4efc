// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The backend's native windows behind a dialog and its controls.
class DialogWindow;
class DialogControlWindow;

// A box of a control on its dialog, in twips from the top-left of the dialog's client area.
struct TwipsBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// One control of a dialog, named as the device names it: "Label1", or "lblDescription(0)" for an item of a
// control array.
class DialogControl {
public:
    virtual ~DialogControl();
    DialogControl(const DialogControl&) = delete;
    DialogControl& operator=(const DialogControl&) = delete;

    const std::string& name() const { return controlName; }
    DialogControlWindow* window() const { return native.get(); }

protected:
    DialogControl(std::string name, std::unique_ptr<DialogControlWindow> native);

private:
    std::string controlName;
    std::unique_ptr<DialogControlWindow> native;
};

// One line of text in the dialog's font, transparent over what lies below, left and top aligned; a line too long
// for its box is set a little smaller. No colour keeps the desktop's colour of text.
class Label : public DialogControl {
public:
    Label(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& text,
          std::optional<Color> color);
};

// A line one pixel thick from its first end point up to, not including, its second (twips).
class Line : public DialogControl {
public:
    Line(DialogWindow& dialog, std::string name, float x1, float y1, float x2, float y2, Color color);
};

// A picture at its own size in a sunken border, top-left aligned; it takes the focus like a window of its own.
class PictureBox : public DialogControl {
public:
    PictureBox(DialogWindow& dialog, std::string name, const TwipsBox& box, const Picture& picture);
};

// A push button that runs Click when pressed.
class CommandButton : public DialogControl {
public:
    CommandButton(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& caption);

    std::function<void()> Click;
};

// A modeless dialog window of a fixed client size in twips, with a caption, an icon and a close button, and no
// taskbar button of its own. Its controls are added from the bottom of the stacking order up. Enter presses the
// default button, Esc the cancel button.
class Dialog {
public:
    Dialog(const std::string& caption, float widthTwips, float heightTwips);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    DialogWindow* window() const { return native.get(); }

    Label& addLabel(std::string name, const TwipsBox& box, const std::string& text, std::optional<Color> color);
    Line& addLine(std::string name, float x1, float y1, float x2, float y2, Color color);
    PictureBox& addPictureBox(std::string name, const TwipsBox& box, const Picture& picture);
    CommandButton& addButton(std::string name, const TwipsBox& box, const std::string& caption);

    void setIcon(const Picture& picture);
    void setDefaultButton(CommandButton& button);
    void setCancelButton(CommandButton& button);
    // The tab order, first to last; controls that cannot take the focus (labels, lines) are passed over.
    void setTabOrder(const std::vector<DialogControl*>& order);
    void setFocus(DialogControl& control);

    // Places the window in the middle of the screen, frame included, also once the window manager has put its
    // frame round it on its first showing. Called before the window is first shown.
    void centreOnScreen();
    // Shows the window where it stands, restored if minimised, above the others and active.
    void show();
    // Closes the window as its close button does.
    void close();

    // The user has closed the window; it is to be discarded.
    std::function<void()> Unload;

private:
    template <typename Control, typename... Arguments>
    Control& add(Arguments&&... arguments);

    std::vector<std::unique_ptr<DialogControl>> controls;
    std::unique_ptr<DialogWindow> native;
};

} // namespace platform
