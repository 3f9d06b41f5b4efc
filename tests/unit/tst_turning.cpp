// SPDX-License-Identifier: MIT
// Turning the device over and the reset button on its back.
#include "DeviceFixture.h"
#include "UserEvents.h"

#include <QtTest>

namespace {

// Packs the turned state into one line, so a single comparison catches a half-finished turn: the
// visibility of the back, the character and the reset button, plus the caption of the turning menu
// item. For a device showing its front it gives "front &Back back 0 char 1 reset 0".
QString face(const Form1& device)
{
    return QStringLiteral("%1 %2 back %3 char %4 reset %5")
        .arg(device.BackView.visible() ? "back" : "front", QString::fromStdString(device.mPopupSide.caption()))
        .arg(device.BackView.visible())
        .arg(device.ZorpChar.visible())
        .arg(device.ResetButton.visible());
}

// The caption names the side the next click leads to, so it is the opposite of the side showing.
// The character and the reset button must swap visibility together with the back.
const QString front = QStringLiteral("front &Back back 0 char 1 reset 0");
const QString back = QStringLiteral("back &Front back 1 char 0 reset 1");

} // namespace

// Each test builds its own fixture, so no turn, held key or menu setting carries over and the
// tests may run in any order. A slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class TurningTest : public QObject {
    Q_OBJECT

private slots:
    void turningTwiceThroughTheMenu();
    void turningIsSilentWithTheSoundOff();
    void doubleClickRoutes_data();
    void doubleClickRoutes();
    void doubleClicksOnTheFace_data();
    void doubleClicksOnTheFace();
    void resetButton_data();
    void resetButton();
    void resetAndTurnLeaveTheDeviceAlone();
    void aLitIconTimesOutBeneathTheBack();
    void keysAreIgnoredOnTheBack();
    void theMenuTurnsAHiddenDevice();
};

void TurningTest::turningTwiceThroughTheMenu()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QCOMPARE(face(device), front);
    // Remembering the journal length first limits the check to entries the next click adds,
    // leaving out whatever start-up recorded.
    qsizetype from = fixture.journal.entries.size();
    device.mPopupSide.Click();
    QCOMPARE(face(device), back);
    QCOMPARE(fixture.readsAndCues(from), QStringLiteral("turn"));
    from = fixture.journal.entries.size();
    device.mPopupSide.Click();
    QCOMPARE(face(device), front);
    QCOMPARE(fixture.readsAndCues(from), QStringLiteral("turn"));
}

// Picture reads must still happen with the sound off, while the cues for turning and for resetting
// must be missing.
void TurningTest::turningIsSilentWithTheSoundOff()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.mPopupSound.setChecked(platform::False);
    const qsizetype from = fixture.journal.entries.size();
    device.mPopupSide.Click();
    QCOMPARE(face(device), back);
    UserEvents user(device.window());
    user.press(QPoint(22, 69));
    user.release(QPoint(22, 69));
    device.mPopupSide.Click();
    QCOMPARE(face(device), front);
    // With the sound on, the same steps would also give "turn" twice and "reset" after "reset0".
    // Only the two picture reads are left here.
    QCOMPARE(fixture.readsAndCues(from), QStringLiteral("reset1 reset0"));
}

void TurningTest::doubleClickRoutes_data()
{
    // An index of -1 marks a control that stands alone; other values pick an element of a control
    // array. An empty turnsTo means the control must have no double-click handler at all.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("turnsTo");
    QTest::newRow("FrontView") << "FrontView" << -1 << "back";
    QTest::newRow("ZorpScr") << "ZorpScr" << -1 << "back";
    QTest::newRow("ZorpChar") << "ZorpChar" << -1 << "back";
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QStringLiteral("ZorpIcon(%1)").arg(i))) << "ZorpIcon" << i << "back";
    QTest::newRow("AttendIcon") << "AttendIcon" << -1 << "back";
    QTest::newRow("BackView") << "BackView" << -1 << "front";
    QTest::newRow("ButtonA") << "ButtonA" << -1 << "";
    QTest::newRow("ButtonB") << "ButtonB" << -1 << "";
    QTest::newRow("ButtonC") << "ButtonC" << -1 << "";
    QTest::newRow("ResetButton") << "ResetButton" << -1 << "";
    QTest::newRow("TempChar(0)") << "TempChar" << 0 << "";
    QTest::newRow("TempIcon(1)") << "TempIcon" << 1 << "";
}

void TurningTest::doubleClickRoutes()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, turnsTo);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // The back's own handler can only be seen turning to the front if the device starts on its
    // back.
    if (turnsTo == "front")
        device.mPopupSide.Click();
    platform::PictureControl* const control = fixture.control(name, index);
    QVERIFY(control);
    // Checks that a handler is present or absent before calling it, since calling an empty one is
    // not possible. For ButtonA both sides are false and the row ends here.
    QCOMPARE(bool(control->DblClick), !turnsTo.isEmpty());
    if (control->DblClick) {
        control->DblClick();
        QCOMPARE(face(device), turnsTo == "back" ? back : front);
    }
}

// These rows send real mouse events to a point in the window, so they also test which control
// receives the click, unlike the direct handler calls in doubleClickRoutes.
void TurningTest::doubleClicksOnTheFace_data()
{
    QTest::addColumn<bool>("fromBack");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("turns");
    QTest::addColumn<bool>("lightIconFirst");
    QTest::newRow("front: the screen") << false << QPoint(70, 85) << true << false;
    QTest::newRow("front: the shell") << false << QPoint(20, 120) << true << false;
    QTest::newRow("front: a lit menu icon") << false << QPoint(45, 58) << true << true;
    QTest::newRow("front: button A") << false << QPoint(48, 145) << false << false;
    // The button takes clicks over its whole rectangle, so a click on a see-through corner must
    // not fall through to the shell and turn the device.
    QTest::newRow("front: transparent corner of button C") << false << QPoint(84, 137) << false << false;
    QTest::newRow("back: the back") << true << QPoint(70, 120) << true << false;
    // The front's buttons must not catch clicks while the back is showing, so this point turns the
    // device like the rest of the back.
    QTest::newRow("back: over where button B lies") << true << QPoint(70, 150) << true << false;
    QTest::newRow("back: the reset button") << true << QPoint(22, 69) << false << false;
}

void TurningTest::doubleClicksOnTheFace()
{
    QFETCH(bool, fromBack);
    QFETCH(QPoint, at);
    QFETCH(bool, turns);
    QFETCH(bool, lightIconFirst);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    // The icon has to be lit before the click, or the point would test the screen behind it
    // instead.
    if (lightIconFirst) {
        user.tap(Qt::Key_Left);
        QVERIFY(device.ZorpIcon(0).visible());
    }
    if (fromBack)
        device.mPopupSide.Click();
    const QString before = face(device);
    // Taken after the optional menu turn, so that turn's own cue is not counted below.
    const qsizetype from = fixture.journal.entries.size();
    user.doubleClick(at);
    const QString cues = fixture.readsAndCues(from);
    if (turns) {
        QCOMPARE(face(device), fromBack ? front : back);
        // An exact match also proves that one double click turns the device once, not once for
        // each of its two presses.
        QCOMPARE(cues, QStringLiteral("turn"));
    } else {
        QCOMPARE(face(device), before);
        // A button may record entries of its own when clicked, so only the absence of a turn is
        // checked.
        QVERIFY2(!cues.contains(QLatin1String("turn")), qPrintable(cues));
    }
    // The presses inside a double click must not leave the window in a drag.
    QCOMPARE(device.state.Dragging, platform::False);
}

void TurningTest::resetButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("afterPress");
    QTest::addColumn<QString>("afterRelease");
    // The press loads the pressed picture; the release restores the other one and then plays the
    // cue, in that order. Other mouse buttons do neither.
    QTest::newRow("left") << Qt::LeftButton << "reset1"
                          << "reset0 reset";
    QTest::newRow("right") << Qt::RightButton << ""
                           << "";
    QTest::newRow("middle") << Qt::MiddleButton << ""
                            << "";
}

void TurningTest::resetButton()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, afterPress);
    QFETCH(QString, afterRelease);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.mPopupSide.Click();
    UserEvents user(device.window());
    const platform::Picture released = device.ResetButton.picture();

    qsizetype from = fixture.journal.entries.size();
    user.press(QPoint(22, 69), button);
    QCOMPARE(fixture.readsAndCues(from), afterPress);
    QCOMPARE(device.ResetButton.picture().path().ends_with("reset1.gif"), !afterPress.isEmpty());
    // No mouse button, the right one included, may open the popup menu from here.
    QCOMPARE(fixture.entriesStartingWith("PopupMenu", from), QStringList());

    from = fixture.journal.entries.size();
    user.release(QPoint(22, 69), button);
    QCOMPARE(fixture.readsAndCues(from), afterRelease);
    QVERIFY(device.ResetButton.picture().path().ends_with("reset0.gif"));
    // For a button that is ignored, the picture must be the very one from before the press.
    if (afterPress.isEmpty())
        QCOMPARE(device.ResetButton.picture(), released);
    QCOMPARE(face(device), back);
}

void TurningTest::resetAndTurnLeaveTheDeviceAlone()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    user.tap(Qt::Key_Left);
    user.tap(Qt::Key_Left);
    // Two taps, a tick and a colour choice move the state away from its starting values, so a
    // reset or turn that wrongly restored defaults would show.
    device.Timer1_Timer();
    device.mColor(3).Click();
    // This is a copy, while the later one is a reference to the live state; two references would
    // always compare equal.
    const DeviceState before = device.state;

    device.mPopupSide.Click();
    user.press(QPoint(22, 69));
    user.release(QPoint(22, 69));
    device.mPopupSide.Click();

    const DeviceState& after = device.state;
    QCOMPARE(after.CursorPos, before.CursorPos);
    QCOMPARE(after.LitIcon, before.LitIcon);
    QCOMPARE(after.CursorTicks, before.CursorTicks);
    QCOMPARE(after.AnimFrame, before.AnimFrame);
    QCOMPARE(after.KeyAHeld, before.KeyAHeld);
    QCOMPARE(after.ChordLatched, before.ChordLatched);
    QCOMPARE(after.FrontSkin, before.FrontSkin);
    QCOMPARE(after.ButtonSkin, before.ButtonSkin);
    QVERIFY(device.ZorpIcon(1).visible());
    QVERIFY(device.mPopupSound.checked() != platform::False);
    QVERIFY(device.mColor(3).checked() != platform::False);
    QCOMPARE(device.FrontView.picture().path(), fixture.path("front/navyblue.gif"));
    QCOMPARE(face(device), front);
}

void TurningTest::aLitIconTimesOutBeneathTheBack()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    user.tap(Qt::Key_Left);
    device.mPopupSide.Click();
    for (int tick = 0; tick < 10; ++tick)
        device.Timer1_Timer();
    QVERIFY(!device.ZorpIcon(0).visible());
    // Icons run from 0 to 6, so 7 means that none is selected.
    QCOMPARE(device.state.CursorPos, 7);
    // The character went on alternating while hidden.
    QCOMPARE(device.ZorpChar.picture(), device.TempChar(0).picture());
    // Ten ticks ended on picture 0, so the eleventh must give picture 1, and turning to the front
    // must keep it rather than start the alternation again.
    device.Timer1_Timer();
    device.mPopupSide.Click();
    QCOMPARE(device.ZorpChar.picture(), device.TempChar(1).picture());
    for (int i = 0; i < 7; ++i)
        QVERIFY(!device.ZorpIcon(i).visible());
}

void TurningTest::keysAreIgnoredOnTheBack()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    user.keyDown(Qt::Key_Right);
    device.mPopupSide.Click();
    const qsizetype from = fixture.journal.entries.size();
    // This release comes while the back is showing and is dropped, which is why the key still
    // counts as held after turning to the front.
    user.keyUp(Qt::Key_Right);
    user.tap(Qt::Key_Down);
    user.keyDown(Qt::Key_Left);
    QCOMPARE(fixture.readsAndCues(from), QString());
    device.mPopupSide.Click();
    // Right stayed held through the turn: its button still shows pressed, and its release acts.
    QVERIFY(device.ButtonC.picture().path().ends_with("yellow1.gif"));
    QCOMPARE(device.state.KeyCHeld, platform::True);
    user.keyUp(Qt::Key_Right);
    QVERIFY(device.ButtonC.picture().path().ends_with("yellow0.gif"));
}

void TurningTest::theMenuTurnsAHiddenDevice()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // The fixture starts the device without showing its window. Turning must work in that state
    // and must not bring the window up.
    QVERIFY(!device.visible());
    const qsizetype from = fixture.journal.entries.size();
    device.mPopupSide.Click();
    QCOMPARE(fixture.readsAndCues(from), QStringLiteral("turn"));
    QCOMPARE(face(device), back);
    QVERIFY(!device.visible());
}

QTEST_MAIN(TurningTest)
#include "tst_turning.moc"
