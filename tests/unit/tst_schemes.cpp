// SPDX-License-Identifier: MIT
// Switching the shell's colour scheme from the colour items of the menu.
#include "ChildEnd.h"
#include "DeviceFixture.h"
#include "UserEvents.h"

#include <QFile>
#include <QtTest>

namespace {

// Gives the pictures read since journal index `from`, with the prefix cut off: "LoadPicture
// $/front/red.gif" becomes "front/red.gif". Order and repeats are kept, so three buttons reading
// one picture show as three entries.
QStringList loads(const DeviceFixture& fixture, qsizetype from)
{
    QStringList files;
    for (const QString& entry : fixture.entriesStartingWith("LoadPicture ", from))
        files << entry.mid(QStringLiteral("LoadPicture $/").size());
    return files;
}

// Draws the check marks of the six colour items as one string, so a single comparison proves both
// that the right item is checked and that the others are not. Item 3 alone gives "..x...".
// Whatever differs from False counts as checked.
QString checks(const Form1& device)
{
    QString marks;
    for (int number = 1; number <= 6; ++number)
        marks += device.mColor(number).checked() != platform::False ? QLatin1Char('x') : QLatin1Char('.');
    return marks;
}

} // namespace

// The tests click menu items directly and then compare the device's state, its controls' pictures
// and the journal entries added since a remembered index. That index has to be taken after
// start(), or the pictures of the load would be counted as well.
class SchemesTest : public QObject {
    Q_OBJECT

private slots:
    void eachItem_data();
    void eachItem();
    void theCheckedItemAgainReadsAllFive();
    void onTheBackTheNewBackShowsAtOnce();
    void aHeldButtonShowsReleasedUntilPressedAgain();
    void aSchemeChangeIsSilentAndLeavesTheRestAlone();
    void aMissingPictureEndsTheProgramAfterTheNamesChanged();
    void aMissingPressedPictureEndsTheProgramAtTheNextPress();
};

void SchemesTest::eachItem_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    // The names stand in the order front, back, buttons, and eachItem() picks them by that index.
    // Black and Red is the row whose front and back differ, so it would catch a mix-up of the two.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Red") << 1 << "&Red" << QStringList{"red", "red", "yellow"};
    QTest::newRow("Black and Red") << 2 << "Blac&k and Red" << QStringList{"blackred", "red", "white"};
    QTest::newRow("Navy Blue") << 3 << "&Navy Blue" << QStringList{"navyblue", "navyblue", "yellow"};
    QTest::newRow("Silver") << 4 << "&Silver" << QStringList{"silver", "silver", "black"};
    QTest::newRow("White") << 5 << "&White" << QStringList{"white", "white", "black"};
    QTest::newRow("Black") << 6 << "&Black" << QStringList{"black", "black", "white"};
}

// Runs once for each row on a fresh device. The Red row clicks the item that is checked already,
// so the other rows are the ones that see the mark move.
void SchemesTest::eachItem()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QStringList, names);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QCOMPARE(checks(device), QStringLiteral("x....."));
    QCOMPARE(device.mColor(number).caption(), caption);

    const qsizetype from = fixture.journal.entries.size();
    device.mColor(number).Click();
    QCOMPARE(device.state.FrontSkin, names[0]);
    QCOMPARE(device.state.BackSkin, names[1]);
    QCOMPARE(device.state.ButtonSkin, names[2]);
    // Items count from 1 and string positions from 0: item 4 expects "...x..".
    QString expected(6, QLatin1Char('.'));
    expected[number - 1] = QLatin1Char('x');
    QCOMPARE(checks(device), expected);
    // The three buttons share one released picture, so the same path is expected three times,
    // after the front and the back.
    const QString button = "buttons/" + names[2] + "0.gif";
    QCOMPARE(loads(fixture, from),
             QStringList({"front/" + names[0] + ".gif", "back/" + names[1] + ".gif", button, button, button}));
    QCOMPARE(device.FrontView.picture().path(), fixture.path("front/" + names[0] + ".gif"));
    QCOMPARE(device.ButtonB.picture().path(), fixture.path(button));
}

// Choosing the current scheme is no shortcut: the item stays checked instead of toggling off, and
// all five pictures are read again.
void SchemesTest::theCheckedItemAgainReadsAllFive()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const qsizetype from = fixture.journal.entries.size();
    device.mColor(1).Click();
    QCOMPARE(checks(device), QStringLiteral("x....."));
    QCOMPARE(loads(fixture, from),
             QStringList({"front/red.gif", "back/red.gif", "buttons/yellow0.gif", "buttons/yellow0.gif",
                          "buttons/yellow0.gif"}));
}

// A scheme change reaches both faces whichever is showing. The reset button keeps its picture, and
// turning back to the front finds the silver one in place.
void SchemesTest::onTheBackTheNewBackShowsAtOnce()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.mPopupSide.Click();
    device.mColor(4).Click();
    QVERIFY(device.BackView.visible());
    QCOMPARE(device.BackView.picture().path(), fixture.path("back/silver.gif"));
    QCOMPARE(device.ResetButton.picture().path(), fixture.path("images/reset0.gif"));
    device.mPopupSide.Click();
    QCOMPARE(device.FrontView.picture().path(), fixture.path("front/silver.gif"));
}

// A scheme change gives a held button the released picture but leaves the key marked as held. The
// repeat therefore loads nothing, the release loads white0, and white1 waits for the next real
// press.
void SchemesTest::aHeldButtonShowsReleasedUntilPressedAgain()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    user.keyDown(Qt::Key_Left);
    QCOMPARE(device.ButtonA.picture().path(), fixture.path("buttons/yellow1.gif"));
    device.mColor(2).Click();
    QCOMPARE(device.ButtonA.picture().path(), fixture.path("buttons/white0.gif"));
    QCOMPARE(device.state.KeyAHeld, platform::True);

    qsizetype from = fixture.journal.entries.size();
    user.keyRepeat(Qt::Key_Left);
    QCOMPARE(loads(fixture, from), QStringList());
    user.keyUp(Qt::Key_Left);
    QCOMPARE(loads(fixture, from), QStringList({"buttons/white0.gif"}));
    // Moves the mark past the release, so that the press below is seen alone.
    from = fixture.journal.entries.size();
    user.keyDown(Qt::Key_Left);
    QCOMPARE(loads(fixture, from), QStringList({"buttons/white1.gif"}));
}

void SchemesTest::aSchemeChangeIsSilentAndLeavesTheRestAlone()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    user.tap(Qt::Key_Left);
    device.mPopupOnTop.setChecked(platform::False);
    // Taken after the tap and the menu change, so that their own sounds and window calls don't
    // count against the scheme change.
    const qsizetype from = fixture.journal.entries.size();
    device.mColor(5).Click();
    QCOMPARE(fixture.entriesStartingWith("sndPlaySoundA", from), QStringList());
    QCOMPARE(fixture.entriesStartingWith("Show", from), QStringList());
    QCOMPARE(fixture.entriesStartingWith("Move", from), QStringList());
    QVERIFY(device.ZorpIcon(0).visible());
    QCOMPARE(device.state.CursorTicks, 10);
    QVERIFY(device.mPopupSound.checked() != platform::False);
    QCOMPARE(device.mPopupOnTop.checked(), platform::False);
    QCOMPARE(device.ZorpScr.picture().path(), fixture.path("images/screen.gif"));
    QCOMPARE(loads(fixture, from).size(), 5);
}

// The check mark, the names and the front picture change before the back picture is read, so a
// failure there leaves them at the new scheme. Reordering the steps of the click would break these
// expectations.
void SchemesTest::aMissingPictureEndsTheProgramAfterTheNamesChanged()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QVERIFY(QFile::remove(fixture.path("back/navyblue.gif")));
    const QString message = fatalMessageOf([&] { device.mColor(3).Click(); });
    QVERIFY2(message.contains(fixture.path("back/navyblue.gif")), qPrintable(message));
    QCOMPARE(checks(device), QStringLiteral("..x..."));
    QCOMPARE(device.state.BackSkin, QStringLiteral("navyblue"));
    QCOMPARE(device.FrontView.picture().path(), fixture.path("front/navyblue.gif"));
}

void SchemesTest::aMissingPressedPictureEndsTheProgramAtTheNextPress()
{
    DeviceFixture fixture;
    // Removing the file before the start does no harm yet, because a pressed picture is read only
    // when its button goes down.
    QVERIFY(QFile::remove(fixture.path("buttons/white1.gif")));
    Form1& device = fixture.start();
    UserEvents user(device.window());
    // The middle of ButtonA, which lies at (40, 137) and is 16 pixels wide and high. This press
    // still uses the yellow pictures and so succeeds; the one in the child hits the middle of
    // ButtonB, (62 + 8, 142 + 8).
    user.press(QPoint(48, 145));
    user.release(QPoint(48, 145));
    device.mColor(2).Click();
    device.mColor(2).Click();
    // The press ends the program from inside Qt's event dispatch, so it ends a copy of the test.
    const ChildEnd end = runInChild([&] { user.press(QPoint(70, 150)); });
    QVERIFY2(end.exitedWith(1), qPrintable(end.describe()));
    QVERIFY2(end.errors.contains(fixture.path("buttons/white1.gif")), qPrintable(end.errors));
}

// The macro's main creates the application object that the windows need and then runs the private
// slots. The moc include has to follow because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(SchemesTest)
#include "tst_schemes.moc"
