// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"
#include "platform/KeyRepeatFilter.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/PictureControl.h"
#include "platform/WindowMoves.h"

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QEnterEvent;
class QMouseEvent;
class QKeyEvent;
class QPainter;

namespace platform {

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

    Form(const QString& caption, float widthTwips, float heightTwips, QColor backColor);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Controls are added from the top of the stacking order down.
    PictureControl& addControl(const QString& name, int index, float left, float top, float width, float height);
    const std::vector<std::unique_ptr<PictureControl>>& controls() const { return stack; }

    Handle hWnd() const { return handle; }
    static Form* fromHandle(Handle handle);
    QWidget* window() const;

    const Picture& icon() const { return windowIcon; }
    void setIcon(const Picture& picture);

    bool visible() const;
    void setVisible(bool visible);

    // Place and size in twips; the place is measured from the screen's top-left corner (ScreenOrigin).
    float left() const;
    float top() const;
    float width() const { return widthTwips; }
    float height() const { return heightTwips; }
    void setLeft(float twips);
    void setTop(float twips);
    // A drag's move: carried out by the program, or by the window manager where it does not honour the program's
    // moves (WindowMoves).
    void move(float left, float top);
    // A press that drags the window begins; a window manager that moves the window itself takes it from here on.
    void beginMove();

    // The window shows, and takes the mouse, only inside the outline (pixels of the window).
    void setMask(const QRegion& region, bool redraw);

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
    void controlsChanged(const QRect& area);

private:
    friend class FormWindow;

    PictureControl* controlAt(QPointF position) const;
    QPointF pointer(const QMouseEvent* event) const;
    void paint(QPainter& painter, const QRect& area) const;
    void pressed(QMouseEvent* event);
    void doubleClicked(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    void entered(QEnterEvent* event);
    void endLostCapture(Qt::MouseButtons held, QPointF position);
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    void keyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    void keyUp(int qtKey, Qt::KeyboardModifiers modifiers);
    void updateCursor(QPointF position);
    void applyOutline();

    std::unique_ptr<FormWindow> native;
    Handle handle;
    float widthTwips;
    float heightTwips;
    QColor backColor;
    std::vector<std::unique_ptr<PictureControl>> stack;
    Picture windowIcon;
    QRegion outline;
    PictureControl* captured = nullptr;
    KeyRepeatFilter keys;
    WindowMoves moves;
};

} // namespace platform
