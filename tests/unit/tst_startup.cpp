// SPDX-License-Identifier: MIT
// Start-up of the device: the load sequence, the places it gives, the heartbeat, the unload
// sequence and a picture that cannot be loaded.
#include "DeviceFixture.h"

#include "platform/Twips.h"
#include "platform/qt/Convert.h"

#include <QFile>
#include <QtTest>

using platform::False;

// The tests start a device in a fixture of their own and look at its state, its controls and the
// journal, counting from fixture.loadFrom for the load itself or from an index taken just before
// the step under test. Heartbeats are made by calling Timer1_Timer() directly, so the tests of it
// need not wait half a second for a tick.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void loadSequenceReadsTheNineteenPicturesInOrder();
    void loadSequenceStartsTheHeartbeatBeforeThePicturesAndSetsTheIconAfter();
    void deviceStateAfterLoad();
    void placesAfterLoad_data();
    void placesAfterLoad();
    void visibilityAtStart();
    void heartbeatAlternatesCharacterAndWindowIcon();
    void heartbeatAlternatesWhateverTheFace();
    void selectionClearsAtTheTenthTick();
    void tickWithoutSelectionTouchesNoIcon();
    void unloadStopsTheHeartbeat();
    void brokenPictureEndsTheStart_data();
    void brokenPictureEndsTheStart();
};

// The whole list is compared, so a missing, extra or reordered read fails. Nineteen reads serve
// twenty controls: yellow0 is read once for each of the three buttons, while ZorpChar gets no read
// of its own and shows the picture of TempChar(0).
void StartupTest::loadSequenceReadsTheNineteenPicturesInOrder()
{
    DeviceFixture fixture;
    fixture.start();
    const QStringList expected{
        "LoadPicture $/front/red.gif",       "LoadPicture $/back/red.gif",        "LoadPicture $/images/screen.gif",
        "LoadPicture $/buttons/yellow0.gif", "LoadPicture $/buttons/yellow0.gif", "LoadPicture $/buttons/yellow0.gif",
        "LoadPicture $/images/reset0.gif",   "LoadPicture $/chars/char0000.gif",  "LoadPicture $/chars/char0001.gif",
        "LoadPicture $/icons/char0000.ico",  "LoadPicture $/icons/char0001.ico",  "LoadPicture $/images/icon7.gif",
        "LoadPicture $/images/icon0.gif",    "LoadPicture $/images/icon1.gif",    "LoadPicture $/images/icon2.gif",
        "LoadPicture $/images/icon3.gif",    "LoadPicture $/images/icon4.gif",    "LoadPicture $/images/icon5.gif",
        "LoadPicture $/images/icon6.gif",
    };
    QCOMPARE(fixture.entriesStartingWith("LoadPicture", fixture.loadFrom), expected);
}

// Compares positions in the journal instead of the full list, so other entries may come between
// these steps without failing the test.
void StartupTest::loadSequenceStartsTheHeartbeatBeforeThePicturesAndSetsTheIconAfter()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const QStringList entries = fixture.entries(fixture.loadFrom);

    const qsizetype heartbeat = entries.indexOf("Timer1.Interval 500");
    const qsizetype firstPicture = entries.indexOf("LoadPicture $/front/red.gif");
    const qsizetype lastPicture = entries.indexOf("LoadPicture $/images/icon6.gif");
    const qsizetype icon = entries.indexOf("Icon $/icons/char0000.ico");
    // indexOf() gives -1 for an entry that isn't there, and -1 would pass the comparison with the
    // first picture below.
    QVERIFY(heartbeat >= 0);
    QVERIFY(heartbeat < firstPicture);
    QVERIFY(lastPicture < icon);
    // Exactly one entry: this also proves that the icon was found, and that the load doesn't set
    // it twice.
    QCOMPARE(entries.count("Icon $/icons/char0000.ico"), 1);
    QCOMPARE(device.icon(), device.TempIcon(0).picture());
    QCOMPARE(device.Timer1.interval(), 500);
}

// Pins the values the other handlers start from. A field added to the load sequence belongs here
// too.
void StartupTest::deviceStateAfterLoad()
{
    DeviceFixture fixture;
    const DeviceState& state = fixture.start().state;
    QCOMPARE(state.AnimFrame, 0);
    QCOMPARE(state.TrayTip, QStringLiteral("Pulsating egg"));
    QCOMPARE(state.Dragging, False);
    QCOMPARE(state.DragX, 0.0f);
    QCOMPARE(state.DragY, 0.0f);
    QCOMPARE(state.KeyAHeld, False);
    QCOMPARE(state.KeyBHeld, False);
    QCOMPARE(state.KeyCHeld, False);
    QCOMPARE(state.ChordLatched, False);
    // The menu icons are ZorpIcon(0) to ZorpIcon(6), so 7 in CursorPos and LitIcon means that none
    // is selected. The tenth tick brings both back to this value.
    QCOMPARE(state.CursorPos, 7);
    QCOMPARE(state.LitIcon, 7);
    QCOMPARE(state.CursorTicks, 0);
    QCOMPARE(state.FrontSkin, QStringLiteral("red"));
    QCOMPARE(state.BackSkin, QStringLiteral("red"));
    QCOMPARE(state.ButtonSkin, QStringLiteral("yellow"));
    QCOMPARE(state.TrayMsg, 0);
    QCOMPARE(state.TrayBusy, False);
}

// One row for each of the twenty controls, in the order in which controls() lists them. An index
// of -1 stands for a control that is not part of an array.
void StartupTest::placesAfterLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("picture");

    QTest::newRow("ResetButton") << "ResetButton" << -1 << QRect(18, 65, 10, 10) << "images/reset0.gif";
    QTest::newRow("BackView") << "BackView" << -1 << QRect(0, 2, 140, 170) << "back/red.gif";
    // The device is 2100 twips wide, which is 140 pixels at 15 twips each. TempIcon at 209 and 241
    // and TempChar(1) at 171 lie wholly beyond that edge, and TempChar(0) at 139 all but its first
    // column. They hold pictures for the heartbeat to hand out.
    QTest::newRow("TempIcon(1)") << "TempIcon" << 1 << QRect(241, 38, 32, 32) << "icons/char0001.ico";
    QTest::newRow("TempIcon(0)") << "TempIcon" << 0 << QRect(209, 39, 32, 32) << "icons/char0000.ico";
    QTest::newRow("TempChar(1)") << "TempChar" << 1 << QRect(171, 36, 28, 30) << "chars/char0001.gif";
    QTest::newRow("TempChar(0)") << "TempChar" << 0 << QRect(139, 35, 28, 30) << "chars/char0000.gif";
    QTest::newRow("ButtonC") << "ButtonC" << -1 << QRect(84, 137, 16, 16) << "buttons/yellow0.gif";
    QTest::newRow("ButtonB") << "ButtonB" << -1 << QRect(62, 142, 16, 16) << "buttons/yellow0.gif";
    QTest::newRow("ButtonA") << "ButtonA" << -1 << QRect(40, 137, 16, 16) << "buttons/yellow0.gif";
    QTest::newRow("FrontView") << "FrontView" << -1 << QRect(0, 1, 140, 170) << "front/red.gif";
    QTest::newRow("AttendIcon") << "AttendIcon" << -1 << QRect(87, 108, 15, 10) << "images/icon7.gif";
    QTest::newRow("ZorpIcon(6)") << "ZorpIcon" << 6 << QRect(70, 107, 17, 13) << "images/icon6.gif";
    QTest::newRow("ZorpIcon(5)") << "ZorpIcon" << 5 << QRect(53, 105, 17, 13) << "images/icon5.gif";
    QTest::newRow("ZorpIcon(4)") << "ZorpIcon" << 4 << QRect(35, 105, 16, 13) << "images/icon4.gif";
    QTest::newRow("ZorpIcon(3)") << "ZorpIcon" << 3 << QRect(87, 53, 14, 13) << "images/icon3.gif";
    QTest::newRow("ZorpIcon(2)") << "ZorpIcon" << 2 << QRect(70, 53, 15, 13) << "images/icon2.gif";
    QTest::newRow("ZorpIcon(1)") << "ZorpIcon" << 1 << QRect(54, 53, 13, 13) << "images/icon1.gif";
    QTest::newRow("ZorpIcon(0)") << "ZorpIcon" << 0 << QRect(40, 53, 11, 13) << "images/icon0.gif";
    QTest::newRow("ZorpChar") << "ZorpChar" << -1 << QRect(58, 71, 28, 30) << "chars/char0000.gif";
    QTest::newRow("ZorpScr") << "ZorpScr" << -1 << QRect(34, 51, 72, 67) << "images/screen.gif";
}

void StartupTest::placesAfterLoad()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, pixels);
    QFETCH(QString, picture);

    DeviceFixture fixture;
    fixture.start();
    const platform::PictureControl* found = fixture.control(name, index);
    // A failed QVERIFY leaves the test here, before the null pointer is used below.
    QVERIFY(found);
    // Compares whole pixels, so a change to a control's twips that rounds to the same pixels
    // passes.
    QCOMPARE(platform::qt::toQRect(found->pixelRect()), pixels);
    QCOMPARE(QString::fromStdString(found->picture().path()), fixture.path(picture));
}

// The load leaves the form hidden, yet controls report themselves visible: visible() tells a
// control's own setting, whatever that of the form.
void StartupTest::visibilityAtStart()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QVERIFY(!device.visible());
    QStringList shown;
    // Array members get their index added to the name, as in "TempIcon1"; a control with index -1
    // keeps its bare name. The result follows the order of controls(), so the comparison below
    // checks that order as well as the visibility.
    for (const auto& control : device.controls())
        if (control->visible())
            shown << QString::fromStdString(control->name())
                    + (control->index() >= 0 ? QString::number(control->index()) : QString());
    QCOMPARE(shown,
             QStringList({"TempIcon1", "TempIcon0", "TempChar1", "TempChar0", "ButtonC", "ButtonB", "ButtonA",
                          "FrontView", "ZorpChar", "ZorpScr"}));
    // The hidden half is the back, the reset button, the attention icon and the seven menu icons:
    // 10 shown and 10 hidden make 20. The literal is a size_t because QCOMPARE wants both sides of
    // one type.
    QCOMPARE(device.controls().size(), size_t(20));
}

void StartupTest::heartbeatAlternatesCharacterAndWindowIcon()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QCOMPARE(device.ZorpChar.picture(), device.TempChar(0).picture());

    // The load leaves frame 0, so ticks 1 to 4 give frames 1, 0, 1, 0. Four ticks cover both
    // directions twice, and the character and the window icon must change together on each of
    // them.
    for (int tick = 1; tick <= 4; ++tick) {
        const qsizetype from = fixture.journal.entries.size();
        device.Timer1_Timer();
        const int frame = tick % 2;
        QCOMPARE(device.state.AnimFrame, frame);
        QCOMPARE(device.ZorpChar.picture(), device.TempChar(frame).picture());
        QCOMPARE(device.icon(), device.TempIcon(frame).picture());
        // A tick hands pictures around; it reads no file.
        QCOMPARE(fixture.entriesStartingWith("LoadPicture", from), QStringList());
    }
    // Were both characters the same picture, the comparisons in the loop would pass without the
    // heartbeat doing anything.
    QVERIFY(device.TempChar(0).picture() != device.TempChar(1).picture());
}

// Visibility is set by hand here, as if the device were turned over. The tick must still change
// the hidden character, so that it is in step when it shows again, and must not bring up the form.
void StartupTest::heartbeatAlternatesWhateverTheFace()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.BackView.setVisible(true);
    device.ZorpChar.setVisible(false);
    device.Timer1_Timer();
    QCOMPARE(device.ZorpChar.picture(), device.TempChar(1).picture());
    QCOMPARE(device.icon(), device.TempIcon(1).picture());
    QVERIFY(!device.visible());
}

// Sets up a selection by hand rather than with a key, which fixes the count at exactly 10. The
// position, the lit icon and the visible icon have to agree, as they would after a real selection.
void StartupTest::selectionClearsAtTheTenthTick()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.state.CursorPos = 3;
    device.state.LitIcon = 3;
    device.state.CursorTicks = 10;
    device.ZorpIcon(3).setVisible(true);

    // After tick 1 the count is 9 and after tick 9 it is 1, with the icon still showing. The
    // selection ends on the tick that takes the count from 1 to 0, so a count of 10 lasts ten
    // ticks.
    for (int tick = 1; tick <= 9; ++tick) {
        device.Timer1_Timer();
        QCOMPARE(device.state.CursorTicks, 10 - tick);
        QVERIFY(device.ZorpIcon(3).visible());
        QCOMPARE(device.state.CursorPos, 3);
    }
    device.Timer1_Timer();
    QCOMPARE(device.state.CursorTicks, 0);
    QVERIFY(!device.ZorpIcon(3).visible());
    QCOMPARE(device.state.CursorPos, 7);
    QCOMPARE(device.state.LitIcon, 7);
}

void StartupTest::tickWithoutSelectionTouchesNoIcon()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // The cursor just cycled past the last icon: LitIcon still names the icon hidden last.
    device.state.CursorPos = 7;
    // Differs from 7 on purpose: the clearing step sets LitIcon to 7, so a 6 that survives the
    // tick proves that the step didn't run. The count must also stay at 0 and not go on to -1.
    device.state.LitIcon = 6;
    device.state.CursorTicks = 0;
    device.Timer1_Timer();
    QCOMPARE(device.state.CursorTicks, 0);
    QCOMPARE(device.state.LitIcon, 6);
    QCOMPARE(device.state.CursorPos, 7);
}

// Closing the window is what starts the unload sequence, so the test takes the same way as a user.
// An interval of 0 is how the heartbeat is stopped.
void StartupTest::unloadStopsTheHeartbeat()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const qsizetype from = fixture.journal.entries.size();
    device.window()->close();
    QCOMPARE(device.Timer1.interval(), 0);
    // The unload sequence runs, then the program ends with its window.
    QCOMPARE(fixture.entries(from).mid(fixture.entries(from).size() - 2), QStringList({"Timer1.Interval 0", "End"}));
    // The end must be asked for once, not again by another step of closing.
    QCOMPARE(fixture.ends, 1);
}

// Each row names a path below the fixture's folder, the damage done to it and words the fatal
// message must contain. The rows differ in how far the load gets before it stops.
void StartupTest::brokenPictureEndsTheStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");

    QTest::newRow("front missing") << "front/red.gif"
                                   << "remove"
                                   << "File not found";
    QTest::newRow("front empty") << "front/red.gif"
                                 << "empty"
                                 << "The file is empty";
    QTest::newRow("front truncated") << "front/red.gif"
                                     << "truncate"
                                     << "";
    QTest::newRow("front not a picture") << "front/red.gif"
                                         << "text"
                                         << "not a GIF or ICO picture";
    QTest::newRow("front is a folder") << "front/red.gif"
                                       << "folder"
                                       << "folder";
    // The last of the nineteen reads: eighteen pictures have loaded by then, and still nothing may
    // be shown or put in the tray.
    QTest::newRow("last menu icon missing") << "images/icon6.gif"
                                            << "remove"
                                            << "File not found";
    QTest::newRow("icon frame truncated") << "icons/char0001.ico"
                                          << "truncate"
                                          << "";
    // Here the path is the folder's. The message names a picture in it, and that longer path still
    // contains the folder's.
    QTest::newRow("chars folder missing") << "chars"
                                          << "remove folder"
                                          << "File not found";
}

// Builds the fixture, spoils one of its files and only then starts the device, since the load is
// what reads the pictures. The message has to name the path, so that a user can tell which file is
// at fault.
void StartupTest::brokenPictureEndsTheStart()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, reason);

    DeviceFixture fixture;
    const QString path = fixture.path(file);
    if (damage == "remove") {
        QVERIFY(QFile::remove(path));
    } else if (damage == "remove folder") {
        QVERIFY(QDir(path).removeRecursively());
    } else if (damage == "empty" || damage == "text" || damage == "truncate") {
        // The file object lives only in this block: leaving it closes the file and writes out what
        // is buffered, before the start reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first half has to be read before the file is emptied. A file of 101 bytes keeps 50,
        // so it still begins like a real picture but breaks off early.
        const QByteArray head = f.read(f.size() / 2);
        f.resize(0);
        // The read moved the position on; new content has to begin at the start of the file.
        f.seek(0);
        if (damage == "text")
            f.write("just some words, not a picture\n");
        else if (damage == "truncate")
            f.write(head);
    } else if (damage == "folder") {
        // A folder can't be made while a file holds its name.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }

    const QString message = fatalMessageOf([&] { fixture.start(); });
    const qsizetype from = fixture.loadFrom;
    // An empty message means that start() came back without a fatal error. Checking this first
    // gives that case its own words instead of a failed search for the path.
    QVERIFY2(!message.isEmpty(), "the start went on with a broken picture");
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Nothing was added to the tray and nothing was shown.
    QCOMPARE(fixture.entriesStartingWith("Shell_NotifyIconA", from), QStringList());
    // The form comes up only after a complete load, so even the late failures must leave no "Show"
    // entry.
    QCOMPARE(fixture.entriesStartingWith("Show", from), QStringList());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
