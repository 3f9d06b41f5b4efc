// SPDX-License-Identifier: MIT
// The About window opened from the device's menu: its controls' places, texts, colours, stacking and tab order;
// the window's caption, icon and border; OK, Enter, Esc and the close button unloading it; where it opens and
// reopens; the device going on while it is open; and the About picture stored in the program, read by its bytes.
// Runs with an offscreen screen of 1024 x 768 pixels.
#include "DeviceFixture.h"
#include "GifFacts.h"

#include "face/StoredFiles.h"
#include "face/StoredImages.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/window/DialogWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// The About windows that exist, once the closed ones are gone.
QList<QDialog*> aboutWindows()
{
    // Outside an event loop a deferred deletion stays pending, so a window closed with deleteLater
    // would still be found below. Delivering those deletions here destroys it first; a reference
    // to a closed window must not be used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QDialog*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* about = dynamic_cast<platform::DialogWindow*>(window))
            found << about;
    return found;
}

// Opens the window the way a user does, through the menu item, and insists on exactly one window,
// so a second opening that made another window would throw here. It throws because QVERIFY returns
// without a value, which a function returning a reference cannot do.
QDialog& openAbout(Form1& device)
{
    device.mPopupAbout.Click();
    const QList<QDialog*> windows = aboutWindows();
    if (windows.size() != 1)
        throw std::logic_error("not exactly one About window");
    return *windows.front();
}

// A control of the About window by its name, as the toolkit's widget.
template <typename Widget = QLabel>
Widget& control(const QDialog& about, const char* name)
{
    // The search matches the type as well as the name, so a control of another widget class ends
    // in the exception too. Only direct children count, which also checks that the controls lie on
    // the window itself.
    if (auto* found = about.findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        return *found;
    throw std::logic_error(std::string("no control ") + name);
}

// Copies the picture's bytes out of the program's own data, so that the same bytes serve both the
// comparison with what the window shows and the reading of the GIF's structure.
QByteArray storedAboutPicture()
{
    return QByteArray(reinterpret_cast<const char*>(StoredAboutPicture.bytes), qsizetype(StoredAboutPicture.size));
}

// The expected colours are asked of the running palette, because fixed values would tie the test
// to one style.
QColor paletteColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// The ways of closing that closing() tries. EnterOnPicture differs from Enter only in where the
// focus is when the key arrives.
enum class Closing { OkButton, Enter, KeypadEnter, Escape, EnterOnPicture, CloseButton };

} // namespace

// QTest keeps the cells of a data table by their meta-type, so the enum needs this before it can
// be a column. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Closing)

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void labelsTakeTheDefaults();
    void pictureBox();
    void stacking();
    void tabOrder();
    void closing_data();
    void closing();
    void reopeningKeepsThePlace();
    void deviceGoesOnWhileOpen();
    void closeItemEndsWithTheWindowOpen();
    void storedPicture();
};

void AboutTest::window()
{
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    QVERIFY(about.isVisible());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zorplet 2 Simulator"));
    QCOMPARE(about.size(), QSize(367, 181));
    // A minimum and a maximum equal to the size leave the user nothing to resize.
    QCOMPARE(about.minimumSize(), QSize(367, 181));
    QCOMPARE(about.maximumSize(), QSize(367, 181));
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The window must not block the device, which goes on behind it; the second check makes sure
    // that no other modal window is open either.
    QVERIFY(!about.isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Icons have no comparison of their own, so both are drawn at 32 pixels and compared as
    // images.
    QCOMPARE(about.windowIcon().pixmap(32).toImage(), platform::qt::iconOf(DesignIcon()).pixmap(32).toImage());
    // Centred on 1024 x 768: (15360 - 5505) / 2 = 4927.5 twips and (11520 - 2715) / 2 = 4402.5 twips, that is
    // 328.5 and 293.5 pixels, the halves rounding away from zero.
    QCOMPARE(about.frameGeometry().topLeft(), QPoint(329, 294));
}

void AboutTest::controls_data()
{
    // An invalid colour or an empty text stands for a property that the row's control does not
    // have; controls() compares only what suits the kind of widget it finds.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    const QString notice = QStringLiteral("Zorplet is a made-up name for a toy.");
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Twips divided by 15; a line runs from its first end point up to its second.
    QTest::newRow("Picture1") << "Picture1" << QRect(4, 4, 104, 135) << QColor() << QString();
    QTest::newRow("cmdOK") << "cmdOK" << QRect(277, 153, 84, 23) << QColor() << "OK";
    // The white notice lies one pixel left of and one above the dark one of the last rows (2, 156
    // against 3, 157), which makes the dark copy look like a shadow.
    QTest::newRow("lblDescription(1)") << "lblDescription(1)" << QRect(2, 156, 266, 20) << white << notice;
    QTest::newRow("Label4") << "Label4" << QRect(113, 20, 254, 17) << black << "23 December, 1997";
    QTest::newRow("Line2") << "Line2" << QRect(5, 145, 359, 1) << paletteColor(QPalette::Light) << QString();
    QTest::newRow("Line1") << "Line1" << QRect(4, 144, 359, 1) << paletteColor(QPalette::Dark) << QString();
    QTest::newRow("Label3") << "Label3" << QRect(113, 90, 254, 17) << black << "https://zorplet.org/";
    QTest::newRow("Label2") << "Label2" << QRect(113, 69, 254, 21) << black << "Written by the Zorplet 2 team";
    QTest::newRow("Label1") << "Label1" << QRect(113, 37, 254, 21) << black
                            << "For Microsoft Windows 95 or later, or Windows NT";
    QTest::newRow("lblDescription(0)") << "lblDescription(0)" << QRect(3, 157, 266, 20) << paletteColor(QPalette::Dark)
                                       << notice;
    QTest::newRow("lblTitle") << "lblTitle" << QRect(113, 3, 254, 17) << black << "Zorplet 2 Simulator (Beta Test)";
}

void AboutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QColor, color);
    QFETCH(QString, text);
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    // Looked up as a plain QWidget, because the rows name labels, a button and bare lines; the
    // casts below sort them.
    auto* control = about.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // The picture box is a label as well, but it holds a pixmap, so text and text colour say
        // nothing about it. pictureBox() checks its contents.
        if (name != QLatin1String("Picture1")) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->palette().color(QPalette::WindowText), color);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else {
        // What is neither label nor button is one of the two lines, a widget one pixel high whose
        // colour is its filled background. Without the automatic fill the palette colour would be
        // set but not painted.
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(control->backgroundRole()), color);
        QVERIFY(control->focusPolicy() == Qt::NoFocus);
    }
}

void AboutTest::labelsTakeTheDefaults()
{
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    const QList<QLabel*> labels{&control(about, "lblTitle"),         &control(about, "Label4"),
                                &control(about, "Label1"),           &control(about, "Label2"),
                                &control(about, "Label3"),           &control(about, "lblDescription(0)"),
                                &control(about, "lblDescription(1)")};
    for (QLabel* label : labels) {
        QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
        // The dialog's own font, at most set a little smaller so that the whole line shows.
        QCOMPARE(label->font().family(), about.font().family());
        QVERIFY2(label->font().pointSizeF() <= about.font().pointSizeF(), qPrintable(label->objectName()));
        // A label may leave the dialog's point size only for a reason: when its size differs, the
        // whole text has to fit the label's width on one line.
        QVERIFY2(label->font().pointSizeF() == about.font().pointSizeF()
                     || QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
    }
    // Both halves of the shadowed notice say the same, in one line.
    QCOMPARE(control(about, "lblDescription(0)").text(), control(about, "lblDescription(1)").text());
    for (QLabel* own : {&control(about, "Label2"), &control(about, "Label3"), &control(about, "lblDescription(0)")})
        QVERIFY(!own->text().isEmpty() && !own->text().contains(QLatin1Char('\n')));
    // Qt sets this attribute once a widget is given a font of its own. Its absence shows that the
    // dialog still takes the application's font.
    QVERIFY(!about.testAttribute(Qt::WA_SetFont));
}

void AboutTest::pictureBox()
{
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    QLabel& box = control(about, "Picture1");
    // The sunken frame takes 2 pixels on each side, so the box of 104 x 135 leaves 100 x 131
    // inside, the exact size of the picture.
    QCOMPARE(box.frameShape(), QFrame::WinPanel);
    QCOMPARE(box.frameShadow(), QFrame::Sunken);
    QCOMPARE(box.frameWidth(), 2);
    QCOMPARE(box.contentsRect(), QRect(2, 2, 100, 131));
    // Both sides are brought to 32-bit ARGB first, since images in different formats may not
    // compare equal even when they look the same.
    const QImage shown = box.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, QImage::fromData(storedAboutPicture()).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(box.alignment(), Qt::AlignLeft | Qt::AlignTop);
    // What the window shows inside the border is the picture itself.
    const QImage window = about.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The copy starts at 6, 6 because the box stands at 4, 4 and its border adds 2.
    QCOMPARE(window.copy(6, 6, 100, 131), shown);
}

void AboutTest::stacking()
{
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    QStringList bottomToTop;
    // Qt keeps a widget's child widgets in stacking order with the topmost last, so walking the
    // list gives the order from bottom to top. Children that are no widgets are passed over.
    for (QObject* child : about.children())
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    QCOMPARE(bottomToTop,
             (QStringList{"lblTitle", "lblDescription(0)", "Label1", "Label2", "Label3", "Line1", "Line2", "Label4",
                          "lblDescription(1)", "cmdOK", "Picture1"}));
    // Where the two notices overlap, the white one lies on top.
    QCOMPARE(about.childAt(10, 160), &control(about, "lblDescription(1)"));
}

void AboutTest::tabOrder()
{
    DeviceFixture fixture;
    QDialog& about = openAbout(fixture.start());
    // There is no focus widget to ask for until the window is active, so the wait has to come
    // before the first focus check.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), &control<QPushButton>(about, "cmdOK"));
    QVERIFY(control<QPushButton>(about, "cmdOK").isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &control(about, "Picture1"));
    // Button and picture are the only two stops: a second Tab is back at the button, and Shift+Tab
    // from there wraps to the picture.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &control<QPushButton>(about, "cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &control(about, "Picture1"));
}

void AboutTest::closing_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("OK button") << Closing::OkButton;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("keypad Enter") << Closing::KeypadEnter;
    QTest::newRow("Esc") << Closing::Escape;
    QTest::newRow("Enter with the focus on the picture") << Closing::EnterOnPicture;
    QTest::newRow("title bar's close button") << Closing::CloseButton;
}

void AboutTest::closing()
{
    QFETCH(Closing, closing);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QDialog& about = openAbout(device);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // Moves the window away from the centre, so that the check at the end can tell a newly placed
    // window from one that kept its position.
    about.move(40, 30);
    // The guarded pointer turns null when the window is destroyed, which makes it possible to ask
    // about the window after closing it.
    QPointer<QDialog> closed(&about);
    QSignalSpy pressed(&control<QPushButton>(about, "cmdOK"), &QPushButton::clicked);
    switch (closing) {
    case Closing::OkButton:
        QTest::mouseClick(&control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        break;
    case Closing::Enter:
        // Keys go to the focused widget, as they would from a keyboard, and reach the dialog from
        // there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Closing::KeypadEnter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Closing::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Closing::EnterOnPicture:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control(about, "Picture1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Closing::CloseButton:
        // What the window manager's close button asks of the window.
        QVERIFY(about.windowHandle()->close());
        break;
    }
    // Right after closing, the window may still wait for its deferred deletion, so being hidden is
    // enough at this point.
    QVERIFY(closed.isNull() || !closed->isVisible());
    // Enter, keypad Enter and Esc must act through the OK button, giving one click each. The close
    // button of the title bar goes past it and is left out.
    if (closing != Closing::CloseButton)
        QCOMPARE(pressed.count(), 1);
    // This call delivers the pending deletion, so it must come before the check that the pointer
    // is null.
    QVERIFY(aboutWindows().isEmpty());
    QVERIFY(closed.isNull());

    // The next opening loads a new window, centred again.
    QDialog& again = openAbout(device);
    QCOMPARE(again.frameGeometry().topLeft(), QPoint(329, 294));
    QVERIFY(again.isVisible());
}

void AboutTest::reopeningKeepsThePlace()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QDialog& about = openAbout(device);
    about.move(100, 50);
    // openAbout() would throw if the second click had made another window; the address check then
    // shows that the open one was brought back.
    QDialog& same = openAbout(device);
    QCOMPARE(&same, &about);
    QCOMPARE(same.pos(), QPoint(100, 50));
    QVERIFY(same.isVisible());

    // Choosing the item again has to restore a minimised window as well, at the place it had
    // before.
    about.setWindowState(Qt::WindowMinimized);
    QCOMPARE(&openAbout(device), &about);
    QVERIFY(!about.isMinimized());
    QCOMPARE(about.pos(), QPoint(100, 50));
}

void AboutTest::deviceGoesOnWhileOpen()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QDialog& about = openAbout(device);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The frame alternates between 0 and 1, so 1 - frame is the one that the next tick brings.
    const std::int16_t frame = device.state.AnimFrame;
    // Calls made earlier are already among the entries, so their number is noted first and only
    // growth counts.
    const qsizetype refreshes = fixture.entriesStartingWith(QStringLiteral("Shell_NotifyIconA 1 ")).size();
    // The heartbeat ticks every 500 ms.
    QTRY_COMPARE_WITH_TIMEOUT(device.state.AnimFrame, std::int16_t(1 - frame), 600);
    QVERIFY(fixture.entriesStartingWith(QStringLiteral("Shell_NotifyIconA 1 ")).size() > refreshes);
    QVERIFY(about.isVisible());
}

void AboutTest::closeItemEndsWithTheWindowOpen()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QPointer<QDialog> about(&openAbout(device));
    device.mPopupClose.Click();
    QCOMPARE(fixture.ends, 1);
    // The window goes with the device that owns it.
    fixture.device.reset();
    // Asked before aboutWindows() delivers deferred deletions, so this shows that the window went
    // together with its device.
    QVERIFY(about.isNull());
    QVERIFY(aboutWindows().isEmpty());
}

void AboutTest::storedPicture()
{
    // Reads the structure from the bytes compiled into the program, since a decoded image no
    // longer shows things such as interlacing or the kind of colour table.
    const GifFacts gif = readGif(storedAboutPicture());
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(gif.width, 100);
    QCOMPARE(gif.height, 131);
    QCOMPARE(gif.globalColors, 256);
    QCOMPARE(gif.images, 1);
    QCOMPARE(gif.imageSize, QSize(100, 131));
    QVERIFY(!gif.localColors);
    QVERIFY(gif.interlaced);
    QVERIFY(!gif.transparency);
    QVERIFY(gif.trailer);
}

// The windows need a full QApplication, which this main function creates before it runs the tests.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
