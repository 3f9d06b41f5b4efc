// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Handles.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/PictureControl.h"
#include "platform/PixelRegion.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The backend's native window behind a form.
class FormWindow;

// A borderless top-level window of a fixed size in twips, drawn entirely by its picture
// controls over its back colour. Mouse events go to the topmost visible control whose
// rectangle holds the pointer; the control that takes a press keeps the moves and the
// release (capture) while a button is held. The pointer's shape is the cursor of the control
// under it, or the arrow. Key events go to the form itself.
class Form {
public:
    using KeyHandler = std::function<void(int keyCode, int shift)>;
    using MouseHandler = PictureControl::MouseHandler;

    Form(const std::string& caption, float widthTwips, float heightTwips, Color backColor);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Controls are added from the top of the stacking order down.
    PictureControl& addControl(const std::string& name, int index, float left, float top, float width, float height);
    const std::vector<std::unique_ptr<PictureControl>>& controls() const { return stack; }
    // The topmost visible control whose rectangle holds the pixel of the form, or none.
    PictureControl* controlAt(Point pixel) const;

    Handle hWnd() const { return handle; }
    static Form* fromHandle(Handle handle);
    FormWindow* window() const { return native.get(); }
    const std::string& caption() const { return title; }
    Color backColor() const { return back; }

    const Picture& icon() const { return windowIcon; }
    void setIcon(const Picture& picture);

    bool visible() const;
    void setVisible(bool visible);
    // Asks the window to close as the window manager's close button does: Unload runs, then the program ends.
    void close();

    // Place and size in twips; the place is measured from the screen's top-left corner (ScreenOrigin).
    float left() const;
    float top() const;
    float width() const { return widthTwips; }
    float height() const { return heightTwips; }
    void setLeft(float twips);
    void setTop(float twips);
    // A drag's move: carried out by the program, or by the window manager where it does not honour the program's
    // moves.
    void move(float left, float top);
    // A press that drags the window begins; a window manager that moves the window itself takes it from here on.
    void beginMove();

    // The window shows, and takes the mouse, only inside the outline (pixels of the window).
    void setMask(const PixelRegion& region, bool redraw);

    KeyHandler KeyDown;
    KeyHandler KeyUp;
    // Moves over the form's own surface, where no control lies.
    MouseHandler MouseMove;
    // The window is being closed by anything other than the program's own end.
    std::function<void()> Unload;
    // The window's menu tree, whose root is never shown itself: the window's tray icon offers these items on trays
    // that draw an icon's menu themselves.
    MenuItem* menu = nullptr;

    // Called by the controls when what they show, or where, has changed.
    void controlsChanged(const Rect& area);

private:
    // The backend's: makes the native window of a new form, and ends it with the form.
    struct WindowDeleter {
        void operator()(FormWindow* window) const;
    };
    static std::unique_ptr<FormWindow, WindowDeleter> openWindow(Form& form);

    std::string title;
    Handle handle;
    float widthTwips;
    float heightTwips;
    Color back;
    std::vector<std::unique_ptr<PictureControl>> stack;
    Picture windowIcon;
    std::unique_ptr<FormWindow, WindowDeleter> native;
};

} // namespace platform
