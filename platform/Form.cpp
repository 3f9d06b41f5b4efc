// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Fatal.h"
#include "platform/InputCodes.h"
#include "platform/Journal.h"
#include "platform/Twips.h"
#include "platform/VBTypes.h"
#include "platform/X11Display.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <map>

namespace platform {

// The native window behind a form: it only hands its events to the form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , form(form)
    {
        // Where a compositor draws the window from its buffer, the pixels outside the outline must be transparent
        // there: the X shape only limits what the server itself draws and where the window takes the mouse.
        setAttribute(Qt::WA_TranslucentBackground);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        form.paint(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override { form.pressed(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { form.doubleClicked(event); }
    void mouseMoveEvent(QMouseEvent* event) override { form.moved(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { form.released(event); }
    void enterEvent(QEnterEvent* event) override { form.entered(event); }
    void keyPressEvent(QKeyEvent* event) override { form.keyPressed(event); }
    void keyReleaseEvent(QKeyEvent* event) override { form.keyReleased(event); }
    // Once its window is unloaded the program has nothing left to show: it ends.
    void closeEvent(QCloseEvent* event) override
    {
        if (ending())
            return;
        if (form.Unload)
            form.Unload();
        event->accept();
        End();
    }

private:
    Form& form;
};

namespace {

std::map<Handle, Form*>& forms()
{
    static std::map<Handle, Form*> table;
    return table;
}

} // namespace

Form::Form(const QString& caption, float widthTwips, float heightTwips, QColor backColor)
    : native(std::make_unique<FormWindow>(*this))
    , handle(newHandle())
    , widthTwips(widthTwips)
    , heightTwips(heightTwips)
    , backColor(backColor)
    , keys([this](int key, Qt::KeyboardModifiers modifiers) { keyDown(key, modifiers); },
           [this](int key, Qt::KeyboardModifiers modifiers) { keyUp(key, modifiers); })
    , moves(*native)
{
    native->setWindowTitle(caption);
    native->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    forms()[handle] = this;
}

Form::~Form() { forms().erase(handle); }

Form* Form::fromHandle(Handle handle)
{
    const auto found = forms().find(handle);
    return found == forms().end() ? nullptr : found->second;
}

QWidget* Form::window() const { return native.get(); }

PictureControl& Form::addControl(const QString& name, int index, float left, float top, float width, float height)
{
    stack.push_back(std::make_unique<PictureControl>(*this, name, index, left, top, width, height));
    return *stack.back();
}

void Form::setIcon(const Picture& picture)
{
    Journal::write([&] { return QStringLiteral("Icon ") + picture.path(); });
    windowIcon = picture;
    native->setWindowIcon(picture.icon());
}

bool Form::visible() const { return native->isVisible(); }

void Form::setVisible(bool visible)
{
    Journal::write([&] { return visible ? QStringLiteral("Show") : QStringLiteral("Hide"); });
    native->setVisible(visible);
    if (visible) {
        applyOutline();
        native->raise();
        native->activateWindow();
    }
}

float Form::left() const { return pixelsToTwips(native->x() - ScreenOrigin().x()); }
float Form::top() const { return pixelsToTwips(native->y() - ScreenOrigin().y()); }

void Form::setLeft(float twips)
{
    Journal::write([&] { return QStringLiteral("Left %1").arg(twips); });
    native->move(ScreenOrigin().x() + twipsToPixels(twips), native->y());
}

void Form::setTop(float twips)
{
    Journal::write([&] { return QStringLiteral("Top %1").arg(twips); });
    native->move(native->x(), ScreenOrigin().y() + twipsToPixels(twips));
}

void Form::move(float left, float top)
{
    Journal::write([&] { return QStringLiteral("Move %1 %2").arg(left).arg(top); });
    moves.ask(ScreenOrigin() + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

void Form::beginMove() { moves.pressBegins(); }

void Form::setMask(const QRegion& region, bool redraw)
{
    outline = region;
    applyOutline();
    if (redraw)
        native->update();
}

// XWayland's compositor draws the window's whole buffer, transparent outside the outline; an X bounding shape there
// would only let through what the window manager draws behind the window, as weston's shadow. So there the outline
// shapes the window for input alone, given to the X window of each showing: Qt makes a new one when the topmost
// setting changed while the window was hidden, and keeps only its own mask.
void Form::applyOutline()
{
    if (outline.isEmpty())
        return;
    if (!OnXWayland())
        native->setMask(outline);
    else if (native->isVisible())
        SetInputShape(*native->windowHandle(), outline);
}

void Form::controlsChanged(const QRect& area)
{
    if (!area.isEmpty())
        native->update(area);
    // Asking where the pointer is costs a round trip to the display: only when it is over us.
    if (native->underMouse())
        updateCursor(native->mapFromGlobal(QCursor::pos()));
}

PictureControl* Form::controlAt(QPointF position) const
{
    const QPoint pixel = position.toPoint();
    for (const auto& control : stack)
        if (control->visible() && control->pixelRect().contains(pixel))
            return control.get();
    return nullptr;
}

// Only the controls that meet the area to repaint are drawn; the painter clips the rest, and everything outside the
// outline, which stays transparent.
void Form::paint(QPainter& painter, const QRect& area) const
{
    if (!outline.isEmpty())
        painter.setClipRegion(outline.intersected(area));
    painter.fillRect(area, backColor);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const PictureControl& control = **it;
        if (!control.visible() || control.picture().isNull())
            continue;
        const QRect place = control.pixelRect();
        if (place.intersects(area))
            painter.drawImage(place.topLeft(), control.picture().image());
    }
}

namespace {

struct Pointer {
    float x;
    float y;
};

Pointer relativeTo(const PictureControl& control, QPointF position)
{
    const QRect rect = control.pixelRect();
    return {pixelsToTwips(position.x() - rect.left()), pixelsToTwips(position.y() - rect.top())};
}

} // namespace

// The pointer relative to the window, from its place on the screen and the window's place as left() and top()
// report it. The window system measures the event's own relative place from where the window was when the
// event arose, which lags behind the moves of a drag.
QPointF Form::pointer(const QMouseEvent* event) const { return event->globalPosition() - QPointF(native->pos()); }

void Form::pressed(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    // The first button down picks the control that keeps the mouse until every button is up; a press whose release
    // went elsewhere is over by then.
    if (event->buttons() == event->button()) {
        endLostCapture(Qt::NoButton, event->position());
        captured = controlAt(event->position());
    }
    if (captured && captured->MouseDown) {
        const Pointer at = relativeTo(*captured, pointer(event));
        captured->MouseDown(buttonCode(event->button()), shiftState(event->modifiers()), at.x, at.y);
    }
}

void Form::doubleClicked(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    PictureControl* target = controlAt(event->position());
    if (!target || !target->DblClick || event->button() != Qt::LeftButton) {
        pressed(event);
        return;
    }
    captured = target;
    target->DblClick();
}

void Form::moved(QMouseEvent* event)
{
    if (ending())
        return;
    endLostCapture(event->buttons(), event->position());
    const int shift = shiftState(event->modifiers());
    if (captured && event->buttons() != Qt::NoButton) {
        if (captured->MouseMove) {
            const Pointer at = relativeTo(*captured, pointer(event));
            captured->MouseMove(buttonCode(event->buttons()), shift, at.x, at.y);
        }
        return;
    }
    updateCursor(event->position());
    if (!native->rect().contains(event->position().toPoint()))
        return;
    if (PictureControl* over = controlAt(event->position())) {
        if (over->MouseMove) {
            const Pointer at = relativeTo(*over, pointer(event));
            over->MouseMove(buttonCode(event->buttons()), shift, at.x, at.y);
        }
    } else if (MouseMove) {
        MouseMove(buttonCode(event->buttons()), shift, pixelsToTwips(event->position().x()),
                  pixelsToTwips(event->position().y()));
    }
}

void Form::released(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    PictureControl* target = captured;
    if (event->buttons() == Qt::NoButton) {
        captured = nullptr;
        moves.pressEnded();
    }
    if (target && target->MouseUp) {
        const Pointer at = relativeTo(*target, pointer(event));
        target->MouseUp(buttonCode(event->button()), shiftState(event->modifiers()), at.x, at.y);
    }
}

// The pointer comes back to the window, for example when a popup menu or a dialog that had it closes over it.
void Form::entered(QEnterEvent* event)
{
    if (ending())
        return;
    endLostCapture(QGuiApplication::mouseButtons(), event->position());
    updateCursor(event->position());
}

// A popup menu or a dialog that opens during a press takes the pointer and with it the release, which never
// reaches the form: once no button is held, that press is over. A window manager that moved the window took the
// release of the left button too, which the control that took the press still gets.
void Form::endLostCapture(Qt::MouseButtons held, QPointF position)
{
    if (held != Qt::NoButton || !captured)
        return;
    PictureControl* const target = captured;
    captured = nullptr;
    if (moves.pressEnded() && target->MouseUp) {
        const Pointer at = relativeTo(*target, position);
        target->MouseUp(LeftButton, 0, at.x, at.y);
    }
}

void Form::keyPressed(QKeyEvent* event) { keys.pressed(*event); }

void Form::keyReleased(QKeyEvent* event) { keys.released(*event); }

void Form::keyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int code = virtualKeyCode(qtKey);
    if (!ending() && code != 0 && KeyDown)
        KeyDown(code, shiftState(modifiers));
}

void Form::keyUp(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int code = virtualKeyCode(qtKey);
    if (!ending() && code != 0 && KeyUp)
        KeyUp(code, shiftState(modifiers));
}

void Form::updateCursor(QPointF position)
{
    if (captured)
        return;
    const PictureControl* over = controlAt(position);
    if (over && over->cursor())
        native->setCursor(*over->cursor());
    else
        native->setCursor(Qt::ArrowCursor);
}

} // namespace platform
