// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Twips.h"
#include "platform/VBTypes.h"
#include "platform/qt/Convert.h"
#include "platform/qt/app/X11Display.h"
#include "platform/qt/picture/CursorData.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/window/FormWindow.h"
#include "platform/qt/window/InputCodes.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

std::unique_ptr<FormWindow, Form::WindowDeleter> Form::openWindow(Form& form)
{
    return std::unique_ptr<FormWindow, WindowDeleter>(new FormWindow(form));
}

void Form::WindowDeleter::operator()(FormWindow* window) const { delete window; }

bool backend::windowShows(const Form& form) { return form.window()->isVisible(); }

void backend::showWindow(Form& form, bool visible)
{
    FormWindow* const window = form.window();
    window->setVisible(visible);
    if (visible) {
        window->applyOutline();
        window->raise();
        window->activateWindow();
        window->moves().shown();
    }
}

void backend::showWindowIcon(Form& form) { form.window()->showIcon(); }

float backend::windowLeft(const Form& form) { return pixelsToTwips(form.window()->x() - ScreenOrigin().x); }
float backend::windowTop(const Form& form) { return pixelsToTwips(form.window()->y() - ScreenOrigin().y); }

namespace {
QPoint pixelPlace(float left, float top)
{
    return qt::toQPoint(ScreenOrigin()) + QPoint(twipsToPixels(left), twipsToPixels(top));
}
} // namespace

void backend::placeWindow(Form& form, float left, float top) { form.window()->move(pixelPlace(left, top)); }

void backend::dragWindow(Form& form, float left, float top) { form.window()->moves().ask(pixelPlace(left, top)); }

void backend::beginWindowDrag(Form& form) { form.window()->moves().pressBegins(); }

void backend::closeWindow(Form& form) { form.window()->close(); }

void backend::setWindowOutline(Form& form, const PixelRegion& region, bool redraw)
{
    form.window()->setOutline(region);
    if (redraw)
        form.window()->update();
}

void backend::repaintControls(Form& form, const Rect& area) { form.window()->controlsChanged(area); }

namespace {

// The back colour as the opaque pixel the face is composed over.
std::uint32_t groundPixelOf(const Form& form, const QPalette& palette)
{
    return qt::toQColor(form.backColor(), palette).rgb();
}

} // namespace

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , form(form)
    , canvas({twipsToPixels(form.width()), twipsToPixels(form.height())}, groundPixelOf(form, palette()))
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
    setFixedSize(canvas.width(), canvas.height());
}

// Qt's xcb platform makes the X property of an icon from every image of it at each change; the X window takes the
// property made once per picture instead, for bench.sh's cpu_60s_shown_idle (the heartbeat changes the icon). Qt
// keeps the icon it had before the window existed and gives that to each X window it makes for the form, which then
// takes the form's own.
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

void FormWindow::setOutline(const PixelRegion& region)
{
    outlineRegion = qt::toQRegion(region);
    canvas.setOutline(region);
    applyOutline();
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

void FormWindow::controlsChanged(const Rect& area)
{
    if (!area.isEmpty()) {
        canvas.invalidate(area);
        update(qt::toQRect(area));
    }
    // Asking where the pointer is costs a round trip to the display: only when it is over us (bench.sh's
    // cpu_60s_shown_idle, as every tick changes the character).
    if (underMouse())
        updateCursor(mapFromGlobal(QCursor::pos()));
}

PictureControl* FormWindow::controlAt(QPointF position) const
{
    const QPoint pixel = position.toPoint();
    return form.controlAt({pixel.x(), pixel.y()});
}

namespace {

// The image the window's backing store paints into, where it has one pixel for each of the face's and takes the
// face's pixels as they are (with alpha) or with every pixel opaque; otherwise none.
QImage* imageTakingFace(QWidget& window)
{
    QBackingStore* const store = window.backingStore();
    QPaintDevice* const device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* const image = static_cast<QImage*>(device);
    const bool takesPixels =
        image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32;
    return takesPixels && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

} // namespace

// The backing store keeps the window's pixels, and exposures are shown from it: where it takes the face's pixels, the
// areas to paint are composed straight into it (bench.sh's cpu_exposures). Elsewhere Qt's painter scales them from
// the face the canvas keeps.
void FormWindow::paintEvent(QPaintEvent* event)
{
    const QRect bounds(0, 0, canvas.width(), canvas.height());
    if (QImage* const target = imageTakingFace(*this)) {
        std::vector<Rect> areas;
        for (const QRect& rect : event->region())
            areas.push_back(qt::fromQRect(rect.intersected(target->rect())));
        canvas.composeOnto(form.controls(),
                           {reinterpret_cast<std::uint32_t*>(target->bits()), target->bytesPerLine() / 4,
                            target->format() == QImage::Format_RGB32},
                           areas);
        return;
    }
    if (canvas.stale())
        canvas.compose(form.controls());
    const QImage face(reinterpret_cast<const uchar*>(canvas.pixels()), canvas.width(), canvas.height(),
                      canvas.width() * 4, QImage::Format_ARGB32_Premultiplied);
    const QRect area = event->rect().intersected(bounds);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), face, area);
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

void FormWindow::closeEvent(QCloseEvent* event)
{
    backend::windowClosed(form);
    event->accept();
}

void FormWindow::keyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    backend::keyReached(form, true, virtualKeyCode(qtKey), shiftState(modifiers));
}

void FormWindow::keyUp(int qtKey, Qt::KeyboardModifiers modifiers)
{
    backend::keyReached(form, false, virtualKeyCode(qtKey), shiftState(modifiers));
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
