// SPDX-License-Identifier: MIT
// What a user sees of the device right after start: a grab of the real window, compared with
// the pictures it is made of.
#include "DeviceFixture.h"
#include "UserEvents.h"

#include "face/StoredImages.h"
#include "platform/PopupMenu.h"
#include "platform/qt/picture/CursorData.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// Loads one of the fixture's pictures as ARGB32, so that its pixels compare directly with those of
// the grab. A file that does not load gives a null image of size 0, over which the loops below
// compare nothing; the pixel counts checked after them catch that.
QImage picture(const DeviceFixture& fixture, const QString& file)
{
    QImage image(fixture.path(file));
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }

// Drops the alpha: two pixels with equal red, green and blue give the same "#rrggbb" text, so
// callers test opacity separately where it matters.
QString colour(QRgb rgb) { return QColor(rgb).name(); }

} // namespace

class FacePixelsTest : public QObject {
    Q_OBJECT

private slots:
    void frontShowsScreenCharacterAndButtons();
    void backColourShowsInTheOutlinesTwoLowestRows();
    void pointerOverTheFace_data();
    void pointerOverTheFace();
};

void FacePixelsTest::frontShowsScreenCharacterAndButtons()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.window()->show();
    const QImage grab = device.window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Saved before the first check, so a failing run leaves the picture to look at.
    grab.save(QCoreApplication::applicationDirPath() + QStringLiteral("/face-front.png"));
    // Every position below is in pixels of this grab. At a display scale of 2 it would be twice as
    // large and they would all miss, so the size is settled first.
    QCOMPARE(grab.size(), QSize(140, 173));

    // Through the front's LCD window: the screen, with the character on it and no menu icon.
    const QImage screen = picture(fixture, "images/screen.gif");
    const QImage character = picture(fixture, "chars/char0000.gif");
    const QPoint screenAt(34, 51);
    const QPoint characterAt(58, 71);
    int characterPixels = 0; // opaque pixels of the character that differ from the screen beneath
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint at = screenAt + QPoint(x, y);
            // Window position to character position: screen pixel (24, 20) lies at window (58,
            // 71), which is the character's pixel (0, 0).
            const QPoint inCharacter = at - characterAt;
            QRgb expected = screen.pixel(x, y);
            // The bounds test has to come first, as most images' pixels cannot be read outside
            // their rectangle. Where the character is transparent, the screen is still expected.
            if (character.rect().contains(inCharacter) && opaque(character, inCharacter.x(), inCharacter.y())) {
                expected = character.pixel(inCharacter);
                characterPixels += expected != screen.pixel(x, y);
            }
            QVERIFY2(grab.pixel(at) == expected,
                     qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(colour(grab.pixel(at)), colour(expected))));
        }
    }
    // Without this the loop would also pass with a character picture that is blank or looks like
    // the screen, and so prove nothing about the character.
    QVERIFY(characterPixels > 20);

    // The three buttons lie over the front.
    const QImage button = picture(fixture, "buttons/yellow0.gif");
    for (const QPoint buttonAt : {QPoint(40, 137), QPoint(62, 142), QPoint(84, 137)}) {
        int seen = 0;
        // Transparent button pixels are skipped, since there the front shows through.
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                if (opaque(button, x, y)) {
                    QCOMPARE(colour(grab.pixel(buttonAt + QPoint(x, y))), colour(button.pixel(x, y)));
                    ++seen;
                }
        QVERIFY(seen > 100);
    }

    // The rest of the face is the front picture, one pixel down from the window's top.
    const QImage front = picture(fixture, "front/red.gif");
    // Points in the front picture's own coordinates, away from the buttons: (70, 125) is window
    // (70, 126), above the buttons' first row at 137.
    for (const QPoint at : {QPoint(20, 100), QPoint(115, 90), QPoint(70, 40), QPoint(70, 125)}) {
        // The colour comparison ignores alpha, so a transparent point has to be ruled out here.
        QVERIFY(opaque(front, at.x(), at.y()));
        QCOMPARE(colour(grab.pixel(at + QPoint(0, 1))), colour(front.pixel(at)));
    }
}

void FacePixelsTest::backColourShowsInTheOutlinesTwoLowestRows()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const QImage grab = device.window()->grab().toImage();
    // The last two rows of a window 173 pixels high.
    for (int y : {171, 172})
        for (int x = 50; x <= 90; ++x)
            QCOMPARE(colour(grab.pixel(x, y)), QStringLiteral("#800000"));
}

void FacePixelsTest::pointerOverTheFace_data()
{
    QTest::addColumn<bool>("back");
    // The face's menu was opened by a right press and closed first; the menu took the press's release.
    QTest::addColumn<bool>("afterMenu");
    // The pointer arrives by moving there, or waits there while the menu closes and so enters the window.
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("pointer");
    QTest::newRow("front: button A") << false << false << false << QPoint(48, 145) << "hand";
    // This is the button's top left pixel, the same point at which the front test places its
    // picture: the hand goes by the button's rectangle, not by its opaque pixels.
    QTest::newRow("front: transparent corner of button B") << false << false << false << QPoint(62, 142) << "hand";
    QTest::newRow("front: button C") << false << false << false << QPoint(92, 145) << "hand";
    QTest::newRow("front: the screen") << false << false << false << QPoint(70, 85) << "arrow";
    QTest::newRow("front: the shell") << false << false << false << QPoint(20, 120) << "arrow";
    // The point that gives the hand on the front: the buttons count only on that side.
    QTest::newRow("back: where button A lies") << true << false << false << QPoint(48, 145) << "arrow";
    QTest::newRow("back: the reset button") << true << false << false << QPoint(22, 69) << "pen";
    QTest::newRow("back: the back") << true << false << false << QPoint(70, 120) << "arrow";
    QTest::newRow("front: button A after the menu") << false << true << false << QPoint(48, 145) << "hand";
    QTest::newRow("front: button A as the menu closes") << false << true << true << QPoint(48, 145) << "hand";
    QTest::newRow("back: the reset button after the menu") << true << true << false << QPoint(22, 69) << "pen";
    QTest::newRow("back: the reset button as the menu closes") << true << true << true << QPoint(22, 69) << "pen";
}

void FacePixelsTest::pointerOverTheFace()
{
    QFETCH(bool, back);
    QFETCH(bool, afterMenu);
    QFETCH(bool, entering);
    QFETCH(QPoint, at);
    QFETCH(QString, pointer);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    if (back)
        device.mPopupSide.Click();
    UserEvents user(device.window());
    if (afterMenu) {
        int menus = 0;
        // Stands in for the user and picks no item, so the press returns without waiting on a real
        // menu.
        platform::setPopupChooserForTesting([&menus](platform::MenuItem&) {
            ++menus;
            return nullptr;
        });
        user.press(QPoint(20, 120), Qt::RightButton);
        // Reset before the comparison, which leaves the function when it fails: the chooser refers
        // to the local count and must not outlive it.
        platform::setPopupChooserForTesting({});
        QCOMPARE(menus, 1);
        user.releaseElsewhere(Qt::RightButton);
    }
    if (entering)
        user.enter(at);
    else
        user.move(at);
    const QCursor shown = device.window()->cursor();
    // A standard shape carries no bitmap to compare, so the arrow ends here.
    if (pointer == "arrow") {
        QCOMPARE(shown.shape(), Qt::ArrowCursor);
        return;
    }
    // Any name but "arrow" and "hand" is taken as the pen, so a mistyped row would be checked
    // against the pen.
    const QCursor expected = platform::qt::cursorOf(pointer == "hand" ? HandCursor() : PenCursor());
    QCOMPARE(shown.shape(), Qt::BitmapCursor);
    QCOMPARE(shown.hotSpot(), QPoint(0, 0));
    // Compared as images, by content: the bitmap holds the black and white, the mask which pixels
    // show.
    QCOMPARE(shown.bitmap().toImage(), expected.bitmap().toImage());
    QCOMPARE(shown.mask().toImage(), expected.mask().toImage());
}

QTEST_MAIN(FacePixelsTest)
#include "tst_face_pixels.moc"
