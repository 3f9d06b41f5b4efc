// SPDX-License-Identifier: MIT
#include "platform/Dialog.h"

#include "platform/App.h"
#include "platform/Twips.h"
#include "platform/qt/Convert.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/window/DialogWindow.h"
#include "platform/qt/window/TaskbarButton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Builds dialogs measured in twips out of Qt widgets and passes what Qt reports back to the
// program's handlers. Each control's constructor calls a helper that makes a widget as a child of
// the dialog's window, which owns it, and keeps a plain pointer to it in a DialogControlWindow. A
// button's click runs its Click, Esc clicks the cancel button, and closing the window runs Unload.
// As Unload may destroy the Dialog while the close event is still being handled, the window marks
// that time and the destructor then puts off deleting it. Centring belongs before the first show,
// since it also prepares a second centring once the frame is known.
QRect boxInPixels(const TwipsBox& box)
{
    return {twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width), twipsToPixels(box.height)};
}

// A line one pixel thick from its first end point up to, not including, its second.
QRect lineInPixels(float x1, float y1, float x2, float y2)
{
    // The ends are converted before they are subtracted, so lines that share an end in twips share
    // its pixel. From (10,20) to (50,20) in pixels gives a rectangle at (10,20), 40 wide and 1
    // high, and the same with the ends swapped.
    const QPoint from(twipsToPixels(x1), twipsToPixels(y1));
    const QPoint to(twipsToPixels(x2), twipsToPixels(y2));
    return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(std::abs(to.x() - from.x()), 1),
            std::max(std::abs(to.y() - from.y()), 1)};
}

// The boxes were laid out for a narrower dialog font than most desktops have: a line that
// would be cut off is set in a slightly smaller size of the same font instead.
void fitTextToBox(QLabel& label)
{
    constexpr qreal smallest = 6.0;
    QFont font = label.font();
    // From 7 points it tries 6.5 and then 6; 5.5 would be below the limit, so a text still too
    // wide stays at 6. A font set in pixels reports -1 points and is left as it is.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != label.font())
        label.setFont(font);
}

void setColor(QWidget& widget, QPalette::ColorRole role, Color color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, qt::toQColor(color, palette));
    widget.setPalette(palette);
}

template <typename Widget>
std::unique_ptr<DialogControlWindow> made(Widget* widget, const std::string& name)
{
    widget->setObjectName(qt::toQString(name));
    return std::make_unique<DialogControlWindow>(widget);
}

std::unique_ptr<DialogControlWindow> labelWindow(DialogWindow& dialog, const std::string& name, const TwipsBox& box,
                                                 const std::string& text, std::optional<Color> color)
{
    auto* label = new QLabel(qt::toQString(text), &dialog);
    label->setGeometry(boxInPixels(box));
    // Otherwise QLabel would guess the format and could take a text with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (color)
        setColor(*label, QPalette::WindowText, *color);
    // Comes last, as it measures the text against the width and font the label has by now.
    fitTextToBox(*label);
    return made(label, name);
}

std::unique_ptr<DialogControlWindow> lineWindow(DialogWindow& dialog, const std::string& name, float x1, float y1,
                                                float x2, float y2, Color color)
{
    auto* line = new QWidget(&dialog);
    line->setGeometry(lineInPixels(x1, y1, x2, y2));
    // A plain child widget lets its parent's background show through; with this it fills itself
    // with the Window colour set next.
    line->setAutoFillBackground(true);
    setColor(*line, QPalette::Window, color);
    return made(line, name);
}

std::unique_ptr<DialogControlWindow> pictureBoxWindow(DialogWindow& dialog, const std::string& name,
                                                      const TwipsBox& box, const Picture& picture)
{
    auto* shown = new QLabel(&dialog);
    shown->setGeometry(boxInPixels(box));
    shown->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown->setPixmap(QPixmap::fromImage(qt::imageOf(picture)));
    // A picture box is a window of its own and takes the focus like one.
    shown->setFocusPolicy(Qt::StrongFocus);
    return made(shown, name);
}

std::unique_ptr<DialogControlWindow> buttonWindow(DialogWindow& dialog, const std::string& name, const TwipsBox& box,
                                                  const std::string& caption)
{
    auto* button = new QPushButton(qt::toQString(caption), &dialog);
    button->setGeometry(boxInPixels(box));
    return made(button, name);
}

// The cast holds because each CommandButton gets its widget from buttonWindow(), which makes a
// QPushButton.
QPushButton& pushButton(const CommandButton& button) { return *static_cast<QPushButton*>(button.window()->widget); }

} // namespace

DialogControl::DialogControl(std::string name, std::unique_ptr<DialogControlWindow> native)
    : controlName(std::move(name))
    , native(std::move(native))
{
}

DialogControl::~DialogControl() = default;

// The name is copied to the base rather than moved: labelWindow() reads it too, and the order in
// which the two arguments are evaluated is not fixed.
Label::Label(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& text,
             std::optional<Color> color)
    : DialogControl(name, labelWindow(dialog, name, box, text, color))
{
}

Line::Line(DialogWindow& dialog, std::string name, float x1, float y1, float x2, float y2, Color color)
    : DialogControl(name, lineWindow(dialog, name, x1, y1, x2, y2, color))
{
}

PictureBox::PictureBox(DialogWindow& dialog, std::string name, const TwipsBox& box, const Picture& picture)
    : DialogControl(name, pictureBoxWindow(dialog, name, box, picture))
{
}

// The handler may close the dialog and with it the button: it runs from a copy.
CommandButton::CommandButton(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& caption)
    : DialogControl(name, buttonWindow(dialog, name, box, caption))
{
    // The base is complete by now, so the button can be reached. The connection keeps this
    // object's address, so the control must stay where it is for as long as its button can be
    // clicked.
    QObject::connect(&pushButton(*this), &QPushButton::clicked, [this] {
        if (const std::function<void()> click = Click)
            click();
    });
}

DialogWindow::DialogWindow(Dialog& dialog)
    : QDialog(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , dialog(&dialog)
{
}

// Qt calls this for Esc. The base version is not called, so Esc by itself hides nothing: without a
// cancel button it has no effect.
void DialogWindow::reject()
{
    if (cancel)
        pushButton(*cancel).click();
}

// Unload may discard the dialog, and this window with it once its close is over.
void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!dialog)
        return;
    // Dialog's destructor reads this mark when Unload discards the dialog. The window then
    // outlives the handler, so the mark can still be cleared below.
    inClose = true;
    if (const std::function<void()> unload = dialog->Unload)
        unload();
    inClose = false;
}

// Left and top in twips from the window's outer size, frame included.
void DialogWindow::centreOnScreen()
{
    // In pixels, an outer width of 400 on a screen 1920 wide leaves 760 on the left. move() places
    // the frame's corner, not the content's, so the outer size is the one to halve.
    const QSize outer = frameGeometry().size();
    const float left = (ScreenWidth() - pixelsToTwips(outer.width())) / 2;
    const float top = (ScreenHeight() - pixelsToTwips(outer.height())) / 2;
    move(qt::toQPoint(ScreenOrigin()) + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While the outer size still equals the inner one no frame is known, and a later exposure
    // tries again. The mark is set before the move, so the window is centred here once and stays
    // where the user drags it afterwards.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !centredInFrame
        && frameGeometry().size() != size()) {
        centredInFrame = true;
        centreOnScreen();
    }
    return QDialog::eventFilter(watched, event);
}

Dialog::Dialog(const std::string& caption, float widthTwips, float heightTwips)
    : native(std::make_unique<DialogWindow>(*this))
{
    native->setWindowTitle(qt::toQString(caption));
    native->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

// A dialog discarded from its own close goes once that close is over.
Dialog::~Dialog()
{
    // The controls go while the window still exists. Detaching then keeps a later close event from
    // reaching for a dialog that is gone.
    controls.clear();
    native->detach();
    // Deleting the window here would destroy it under its own running closeEvent(), so the pointer
    // gives it up and Qt deletes it from the event loop.
    if (native->closing())
        native.release()->deleteLater();
}

void Dialog::setIcon(const Picture& picture) { native->setWindowIcon(qt::iconOf(picture)); }

void Dialog::setDefaultButton(CommandButton& button) { pushButton(button).setDefault(true); }

void Dialog::setCancelButton(CommandButton& button) { native->cancel = &button; }

void Dialog::setTabOrder(const std::vector<DialogControl*>& order)
{
    QWidget* previous = nullptr;
    for (const DialogControl* control : order) {
        QWidget* next = control->window()->widget;
        // Controls that Tab does not reach, such as labels and lines, are skipped without breaking
        // the chain: button, label, button links the two buttons directly.
        if (!(next->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void Dialog::setFocus(DialogControl& control) { control.window()->widget->setFocus(); }

// The native window exists from here on, placed and marked before it is first shown.
void Dialog::centreOnScreen()
{
    // The order matters: windowHandle() is null until create() has run, and the filter needs it.
    // This first centring goes by the size known before showing; centreInFrame() clears the mark
    // so that the filter centres once more.
    native->centreOnScreen();
    native->create();
    HideTaskbarButton(*native);
    native->windowHandle()->installEventFilter(native.get());
    native->centreInFrame();
}

void Dialog::show()
{
    // Only the minimized state is cleared, so other states such as maximized survive. Raising and
    // activating also bring forward a dialog that is already open.
    native->setWindowState(native->windowState() & ~Qt::WindowMinimized);
    native->show();
    native->raise();
    native->activateWindow();
}

// Unload may run within this call and discard the dialog, so a caller must not count on the dialog
// afterwards.
void Dialog::close() { native->close(); }

} // namespace platform
