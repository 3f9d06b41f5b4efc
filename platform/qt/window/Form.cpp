// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Journal.h"
#include "platform/Twips.h"
#include "platform/VBTypes.h"
#include "platform/qt/Convert.h"
#include "platform/qt/app/X11Display.h"
#include "platform/qt/picture/CursorData.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/window/FormWindow.h"
#include "platform/qt/window/InputCodes.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

std::unique_ptr<FormWindow, Form::WindowDeleter> Form::openWindow(Form& form)
{
    return std::unique_ptr<FormWindow, WindowDeleter>(new FormWindow(form));
}

void Form::WindowDeleter::operator()(FormWindow* window) const { delete window; }

void Form::setIcon(const Picture& picture)
{
    Journal::write([&] { return "Icon " + picture.path(); });
    windowIcon = picture;
    native->showIcon();
}

bool Form::visible() const { return native->isVisible(); }

void Form::setVisible(bool visible)
{
    Journal::write([&] { return std::string(visible ? "Show" : "Hide"); });
    native->setVisible(visible);
    if (visible) {
        native->applyOutline();
        native->raise();
        native->activateWindow();
        native->moves().shown();
    }
}

void Form::close() { native->close(); }

float Form::left() const { return pixelsToTwips(native->x() - ScreenOrigin().x); }
float Form::top() const { return pixelsToTwips(native->y() - ScreenOrigin().y); }

void Form::setLeft(float twips)
{
    Journal::write([&] { return "Left " + backend::journalTwips(twips); });
    native->move(ScreenOrigin().x + twipsToPixels(twips), native->y());
}

void Form::setTop(float twips)
{
    Journal::write([&] { return "Top " + backend::journalTwips(twips); });
    native->move(native->x(), ScreenOrigin().y + twipsToPixels(twips));
}

void Form::move(float left, float top)
{
    Journal::write([&] { return "Move " + backend::journalTwips(left) + ' ' + backend::journalTwips(top); });
    native->moves().ask(qt::toQPoint(ScreenOrigin()) + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

void Form::beginMove() { native->moves().pressBegins(); }

void Form::setMask(const PixelRegion& region, bool redraw)
{
    native->setOutline(qt::toQRegion(region));
    if (redraw)
        native->update();
}

void Form::controlsChanged(const Rect& area) { native->controlsChanged(qt::toQRect(area)); }

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , form(form)
    , backColor(qt::toQColor(form.backColor(), palette()))
    , keys([this](int key, Qt::KeyboardModifiers modifiers) { keyDown(key, modifiers); },
           [this](int key, Qt::KeyboardModifiers modifiers) { keyUp(key, modifiers); })
    , windowMoves(*this)
    , mouse(form, {}, [this] { windowMoves.pressEnded(); })
{
    // Where a compositor draws the window from its buffer, the pixels outside the outline must be transparent
    // there: the X shape only limits what the server itself draws and where the window takes the mouse.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(qt::toQString(form.caption()));
    setFixedSize(twipsToPixels(form.width()), twipsToPixels(form.height()));
    groundPixel = qPremultiply(backColor.rgba());
    face = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    insideRuns.assign(std::size_t(height()), {{0, width() - 1}});
    stale = rect();
}

// Qt's xcb platform makes the X property of an icon from every image of it at each change; the X window takes the
// property made once per picture instead. Qt keeps the icon it had before the window existed and gives that to each
// X window it makes for the form, which then takes the form's own.
void FormWindow::showIcon()
{
    if (!windowHandle() || !SetWindowIconProperty(*windowHandle(), qt::windowIconProperty(form.icon())))
        setWindowIcon(qt::iconOf(form.icon()));
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange && windowHandle())
        SetWindowIconProperty(*windowHandle(), qt::windowIconProperty(form.icon()));
    return handled;
}

void FormWindow::setOutline(const QRegion& region)
{
    outlineRegion = region;
    if (outlineRegion.isEmpty()) {
        insideRuns.assign(std::size_t(height()), {{0, width() - 1}});
    } else {
        insideRuns.assign(std::size_t(height()), {});
        // A region's rectangles come by bands from the top, each band's from the left: each row's runs in order.
        for (const QRect& band : outlineRegion) {
            const int left = std::max(band.left(), 0);
            const int right = std::min(band.right(), width() - 1);
            if (left > right)
                continue;
            for (int y = std::max(band.top(), 0); y <= std::min(band.bottom(), height() - 1); ++y)
                insideRuns[std::size_t(y)].emplace_back(left, right);
        }
    }
    stale = rect();
    applyOutline();
}

// Makes the area's pixels the ground: the back colour inside the outline, transparent outside it.
void FormWindow::fillGround(const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* pixel = reinterpret_cast<quint32*>(face.scanLine(y));
        std::fill(pixel + area.left(), pixel + area.right() + 1, 0u);
        for (const auto& [left, right] : insideRuns[std::size_t(y)])
            if (std::max(left, area.left()) <= std::min(right, area.right()))
                std::fill(pixel + std::max(left, area.left()), pixel + std::min(right, area.right()) + 1, groundPixel);
    }
}

// Clears the area's pixels outside the outline: those between and beside each row's runs.
void FormWindow::cutToOutline(const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* pixel = reinterpret_cast<quint32*>(face.scanLine(y));
        int x = area.left();
        for (const auto& [left, right] : insideRuns[std::size_t(y)]) {
            for (; x <= std::min(left - 1, area.right()); ++x)
                pixel[x] = 0;
            x = std::max(x, right + 1);
        }
        for (; x <= area.right(); ++x)
            pixel[x] = 0;
    }
}

// XWayland's compositor draws the window's whole buffer, transparent outside the outline; an X bounding shape there
// would only let through what the window manager draws behind the window, as weston's shadow. So there the outline
// shapes the window for input alone, given to the X window of each showing: Qt makes a new one when the topmost
// setting changed while the window was hidden, and keeps only its own mask.
void FormWindow::applyOutline()
{
    if (outlineRegion.isEmpty())
        return;
    if (!OnXWayland())
        QWidget::setMask(outlineRegion);
    else if (isVisible())
        SetInputShape(*windowHandle(), outlineRegion);
}

void FormWindow::controlsChanged(const QRect& area)
{
    if (!area.isEmpty()) {
        stale += area;
        update(area);
    }
    // Asking where the pointer is costs a round trip to the display: only when it is over us.
    if (underMouse())
        updateCursor(mapFromGlobal(QCursor::pos()));
}

PictureControl* FormWindow::controlAt(QPointF position) const
{
    const QPoint pixel = position.toPoint();
    return form.controlAt({pixel.x(), pixel.y()});
}

namespace {

// The area of the image as an image of its own, sharing the image's pixels.
QImage part(const QImage& image, const QRect& area)
{
    return QImage(image.constScanLine(area.top()) + area.left() * 4, area.width(), area.height(), image.bytesPerLine(),
                  image.format());
}

} // namespace

// Each changed rectangle is made from the ground and the part of each control that meets it, drawn from the bottom
// up; what they drew outside the outline is taken away again, as it stays transparent.
void FormWindow::compose()
{
    const auto& stack = form.controls();
    QPainter painter(&face);
    for (const QRect& changed : stale) {
        const QRect area = changed.intersected(face.rect());
        fillGround(area);
        bool drawn = false;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const PictureControl& control = **it;
            if (!control.visible() || control.picture().isNull())
                continue;
            const QRect place = qt::toQRect(control.pixelRect());
            const QRect overlap = place.intersected(area);
            if (!overlap.isEmpty()) {
                painter.drawImage(overlap.topLeft(),
                                  part(qt::imageOf(control.picture()), overlap.translated(-place.topLeft())));
                drawn = true;
            }
        }
        if (drawn)
            cutToOutline(area);
    }
    stale = QRegion();
}

// Paints and exposures copy from the composed face; Qt clips the copy to the area to paint.
void FormWindow::paintEvent(QPaintEvent* event)
{
    if (!stale.isEmpty())
        compose();
    const QRect area = event->rect().intersected(face.rect());
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), part(face, area));
}

namespace {

PointerPlace placeOf(QPointF position) { return {position.x(), position.y()}; }

} // namespace

// The pointer relative to the window, from its place on the screen and the window's place as left() and top()
// report it. The window system measures the event's own relative place from where the window was when the
// event arose, which lags behind the moves of a drag.
QPointF FormWindow::pointer(const QMouseEvent* event) const { return event->globalPosition() - QPointF(pos()); }

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    // A press whose release went elsewhere is over once a first button goes down.
    const bool first = event->buttons() == event->button();
    if (first)
        endLostCapture(Qt::NoButton, event->position());
    mouse.press(buttonCode(event->button()), first, shiftState(event->modifiers()), placeOf(event->position()),
                placeOf(pointer(event)));
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    if (!mouse.doubleClick(buttonCode(event->button()), placeOf(event->position())))
        mousePressEvent(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (ending())
        return;
    endLostCapture(event->buttons(), event->position());
    updateCursor(event->position());
    mouse.move(buttonCode(event->buttons()), event->buttons() != Qt::NoButton, shiftState(event->modifiers()),
               placeOf(event->position()), placeOf(pointer(event)));
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    keys.flush();
    if (ending())
        return;
    mouse.release(buttonCode(event->button()), event->buttons() == Qt::NoButton, shiftState(event->modifiers()),
                  placeOf(pointer(event)));
}

// The pointer comes back to the window, for example when a popup menu or a dialog that had it closes over it.
void FormWindow::enterEvent(QEnterEvent* event)
{
    if (ending())
        return;
    endLostCapture(QGuiApplication::mouseButtons(), event->position());
    updateCursor(event->position());
}

// A popup menu or a dialog that opens during a press takes the pointer and with it the release, which never
// reaches the form: once no button is held, that press is over. A window manager that moved the window took the
// release of the left button too, which the control that took the press still gets.
void FormWindow::endLostCapture(Qt::MouseButtons held, QPointF position)
{
    if (held != Qt::NoButton)
        return;
    PictureControl* const target = mouse.drop();
    if (target && windowMoves.pressEnded())
        FormMouse::mouseUp(*target, LeftButton, 0, placeOf(position));
}

void FormWindow::keyPressEvent(QKeyEvent* event) { keys.pressed(*event); }

void FormWindow::keyReleaseEvent(QKeyEvent* event) { keys.released(*event); }

// Once its window is unloaded the program has nothing left to show: it ends.
void FormWindow::closeEvent(QCloseEvent* event)
{
    if (ending())
        return;
    if (form.Unload)
        form.Unload();
    event->accept();
    End();
}

void FormWindow::keyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int code = virtualKeyCode(qtKey);
    if (!ending() && code != 0 && form.KeyDown)
        form.KeyDown(code, shiftState(modifiers));
}

void FormWindow::keyUp(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int code = virtualKeyCode(qtKey);
    if (!ending() && code != 0 && form.KeyUp)
        form.KeyUp(code, shiftState(modifiers));
}

void FormWindow::updateCursor(QPointF position)
{
    if (mouse.captured())
        return;
    const PictureControl* over = controlAt(position);
    if (over && over->cursor())
        setCursor(qt::cursorOf(*over->cursor()));
    else
        setCursor(Qt::ArrowCursor);
}

} // namespace platform
