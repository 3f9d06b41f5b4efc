// SPDX-License-Identifier: MIT
// The tray icon and its menu: the record handed to the tray at add, tick and delete; every size of the icon
// files in the tray's icon, and a home-made file of one picture; the decoding of the tray's callbacks and its guard;
// the activations of an XEmbed and of a StatusNotifier tray (on the test's own session bus); the Show/Hide, Sound
// and Close items; the menu tree; and a desktop without a notification area.
#include "DeviceFixture.h"
#include "PictureImages.h"

#include "platform/PopupMenu.h"
#include "platform/ShellNotify.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/tray/DBusMenu.h"
#include "platform/qt/tray/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSignalSpy>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QtTest>

#include <cstring>

using platform::Boolean;
using platform::False;
using platform::True;

// Qt Test keeps row values in a QVariant, so addColumn<Boolean> and QFETCH(Boolean, ...) below
// need the type declared here.
Q_DECLARE_METATYPE(platform::Boolean)

namespace {

// Where the fields of the tray record lie, for the handle width of this build.
struct RecordLayout {
    // The members from hWnd to szTip are byte offsets into the record; handleWidth and size are
    // lengths in bytes. The initialisers below are positional, so the order of the members
    // matters.
    int handleWidth;
    int hWnd;
    int uID;
    int uFlags;
    int uCallbackMessage;
    int hIcon;
    int szTip;
    int size;
};
// With 4-byte handles the fields follow each other without gaps: the icon at 20 ends at 24, and
// the 64 bytes of the tip from there end the record at 88.
constexpr RecordLayout Narrow{4, 4, 8, 12, 16, 20, 24, 88};
// An 8-byte handle has to lie on a multiple of 8, which leaves two gaps of 4 bytes: after the
// leading size (4 to 8) and after uCallbackMessage (28 to 32). The tip runs from 40 to 104.
constexpr RecordLayout Wide{8, 8, 16, 20, 24, 32, 40, 104};
constexpr RecordLayout Layout = sizeof(platform::Handle) == 8 ? Wide : Narrow;

// Writes the lowest byte first, the order the record has in memory: 512 in 4 bytes becomes 00 02
// 00 00. It overwrites in place, so the array must already be at least offset + width bytes long.
void put(QByteArray& bytes, int offset, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
}

// Builds the whole record byte by byte, because the journal holds it as raw bytes and the tests
// compare it in full, gaps and text tail included.
QByteArray expectedRecord(platform::Handle window, platform::Handle icon)
{
    // Starting from zeros settles the gaps between the fields, which no put() below reaches.
    QByteArray bytes(Layout.size, '\0');
    put(bytes, 0, Layout.size, 4);
    put(bytes, Layout.hWnd, window, Layout.handleWidth);
    put(bytes, Layout.uID, 1, 4);
    put(bytes, Layout.uFlags, 7, 4);
    put(bytes, Layout.uCallbackMessage, 512, 4);
    put(bytes, Layout.hIcon, icon, Layout.handleWidth);
    // The tip fills its 64 bytes: 13 characters, the terminating zero, then 50 spaces. The spaces
    // count in the comparison, so a tail of zeros would not match.
    const QByteArray tip = QByteArray("Pulsating egg", 13) + '\0' + QByteArray(64 - 14, ' ');
    bytes.replace(Layout.szTip, 64, tip);
    return bytes;
}

// The journal's line for one tray call. The tests expect message 0 when the icon is added, 1 at a
// tick and 2 when it is deleted.
QString trayEntry(int message, const QByteArray& record)
{
    return QStringLiteral("Shell_NotifyIconA %1 %2").arg(message).arg(QString::fromLatin1(record.toHex()));
}

QString cueEntry(const char* file) { return QStringLiteral("sndPlaySoundA $/sounds/%1 3").arg(QLatin1String(file)); }

// The entries that this part of the device makes, from `from` on (up to `to`, if given).
QStringList trayAndMenuEntries(const DeviceFixture& fixture, qsizetype from, qsizetype to = -1)
{
    // Show, Hide and End must be the whole entry, while the other names match as prefixes, since
    // arguments follow them. An entry of a new kind stays unseen by the tests that use this helper
    // until its name is added here.
    static const QRegularExpression ours(
        QStringLiteral("^(Shell_NotifyIconA|sndPlaySoundA|PopupMenu|Show$|Hide$|Timer1\\.Interval|End$)"));
    // Both bounds are positions in the full journal, so the length is to - from: from 100 to 104
    // gives four entries. The cut comes before the filter, as filtering would shift the positions.
    return fixture.entries(from).mid(0, to < 0 ? -1 : to - from).filter(ours);
}

// Finds the Qt icon by its object name, built from the window handle, among the application's
// direct children. Null means that this window has no such icon, which the closing tests use as
// proof that it was removed.
QSystemTrayIcon* trayIconOf(const Form1& device)
{
    return QCoreApplication::instance()->findChild<QSystemTrayIcon*>(QStringLiteral("tray %1 1").arg(device.hWnd()),
                                                                     Qt::FindDirectChildrenOnly);
}

// The counterpart of trayIconOf for the other kind of tray. Both icons go by the same object name,
// and the type asked for tells them apart.
platform::StatusNotifierItem* statusNotifierItemOf(const Form1& device)
{
    return QCoreApplication::instance()->findChild<platform::StatusNotifierItem*>(
        QStringLiteral("tray %1 1").arg(device.hWnd()), Qt::FindDirectChildrenOnly);
}

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// A StatusNotifier watcher's name on the test's session bus while this lives, so that the tray icons move to that
// tray; nothing answers there, and the icon's registration goes unheard. Once it is gone, the tray knows it too.
class WatcherName {
public:
    // Connects without claiming the name yet; take() does that, so that a test can check whether
    // it worked.
    WatcherName()
        : connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher")))
    {
    }
    ~WatcherName()
    {
        // The watch is set up before the name is released, or the signal could pass unheard.
        // Waiting runs the event loop, which lets the device's side hear of the change as well. If
        // the name was never taken, no signal comes and the wait lasts its full 5 seconds.
        QDBusServiceWatcher gone(WatcherService, QDBusConnection::sessionBus(),
                                 QDBusServiceWatcher::WatchForUnregistration);
        QSignalSpy heard(&gone, &QDBusServiceWatcher::serviceUnregistered);
        connection.unregisterService(WatcherService);
        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        heard.wait(5000);
    }
    // False if the bus does not grant the name, for example because another connection owns it.
    bool take() { return connection.registerService(WatcherService); }

private:
    QDBusConnection connection;
};

// A tray message arrives disguised as a mouse move whose x is the message number times 15: a left
// double-click, 515, comes as x = 7725. The other arguments play no part and stay zero.
void trayCallback(Form1& device, float x) { device.MouseMove(0, 0, x, 0); }

// Notes the caption of mPopupStatus and the journal's length at each show and hide of the window.
class VisibilityWatch : public QObject {
public:
    // The journal length can serve as the `to` of trayAndMenuEntries, which then gives what was
    // journalled before the window event.
    struct Seen {
        QEvent::Type type;
        QString caption;
        qsizetype journalLength;
    };

    // Keeps references to both and filters the events of the device's window, so create it after
    // start() and let it go before the fixture. Declaring it after the fixture in the same scope
    // does both.
    VisibilityWatch(const DeviceFixture& fixture, Form1& device)
        : fixture(fixture)
        , device(device)
    {
        device.window()->installEventFilter(this);
    }

    std::vector<Seen> seen;

protected:
    // A filter runs before the window handles the event, so the caption noted is the one in place
    // at the moment of showing or hiding.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen.push_back({event->type(), QString::fromStdString(device.mPopupStatus.caption()),
                            qsizetype(fixture.journal.entries.size())});
        // False passes the event on; true would swallow it and keep it from the window.
        return false;
    }

private:
    const DeviceFixture& fixture;
    Form1& device;
};

// Chooses nothing from every popup menu, or the item given.
struct ChooserScope {
    // The chooser is shared by the whole program, so two of these scopes must not overlap: the end
    // of one would clear the chooser of the other.
    explicit ChooserScope(std::function<platform::MenuItem*(platform::MenuItem&)> chooser)
    {
        platform::setPopupChooserForTesting(std::move(chooser));
    }
    // The tests' choosers capture local variables by reference. Clearing the chooser here keeps a
    // later menu from calling one whose variables are gone.
    ~ChooserScope() { platform::setPopupChooserForTesting({}); }
};

} // namespace

// Each test builds a DeviceFixture of its own and starts the device from it. The usual pattern is
// to note the journal's length, act, and compare the entries made since then.
class TrayTest : public QObject {
    Q_OBJECT

private slots:
    void addIsTheLastStepOfTheLoadAndCarriesTheRecord();
    void eachTickRestatesTheRecordWithTheFramesIcon();
    void trayIconHoldsEveryImageOfTheFrame_data();
    void trayIconHoldsEveryImageOfTheFrame();
    void callbackDecoding_data();
    void callbackDecoding();
    void doubleClickPlaysTheRestoreCueWithTheSwitch_data();
    void doubleClickPlaysTheRestoreCueWithTheSwitch();
    void callbackWhileBusyOnlyNotesTheMessage();
    void trayActivationsReachTheDevice();
    void statusNotifierActivateIsTheDoubleClick_data();
    void statusNotifierActivateIsTheDoubleClick();
    void statusItemShowsAndHides_data();
    void statusItemShowsAndHides();
    void soundItemFlipsAndAlwaysConfirms_data();
    void soundItemFlipsAndAlwaysConfirms();
    void closeItemEndsWithoutTheUnloadSequence_data();
    void closeItemEndsWithoutTheUnloadSequence();
    void windowCloseRunsTheUnloadSequence_data();
    void windowCloseRunsTheUnloadSequence();
    void menuTreeAtStart();
    void withoutNotificationAreaTheDeviceShowsItself_data();
    void withoutNotificationAreaTheDeviceShowsItself();
};

void TrayTest::addIsTheLastStepOfTheLoadAndCarriesTheRecord()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const QStringList load = fixture.entries(fixture.loadFrom);
    const QByteArray record = expectedRecord(device.hWnd(), device.TempIcon(0).picture().handle());
    QCOMPARE(load.last(), trayEntry(0, record));
    QCOMPARE(load.filter(QRegularExpression("^Shell_NotifyIconA ")).size(), 1);
    // The records carry the icon as a handle alone. If both frames had the same handle, the
    // comparisons at each tick could not tell one frame from the other.
    QVERIFY(device.TempIcon(0).picture().handle() != device.TempIcon(1).picture().handle());

    QSystemTrayIcon* icon = trayIconOf(device);
    QVERIFY(icon);
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->toolTip(), QStringLiteral("Pulsating egg"));
    QVERIFY(!device.visible());
    QCOMPARE(device.mPopupStatus.caption(), QStringLiteral("&Show"));
}

void TrayTest::eachTickRestatesTheRecordWithTheFramesIcon()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QSystemTrayIcon* icon = trayIconOf(device);
    QVERIFY(icon);
    // The load leaves frame 0 in place, so the first tick goes to 1. Four ticks cover the way back
    // to 0 and a second round.
    for (int frame : {1, 0, 1, 0}) {
        const qsizetype from = fixture.journal.entries.size();
        device.Timer1_Timer();
        const QStringList tick = fixture.entries(from);
        const QString modify = trayEntry(1, expectedRecord(device.hWnd(), device.TempIcon(frame).picture().handle()));
        QCOMPARE(tick.filter(QRegularExpression("^Shell_NotifyIconA ")), QStringList{modify});
        QVERIFY(tick.indexOf(QStringLiteral("Icon $/icons/char000%1.ico").arg(frame)) < tick.indexOf(modify));
        // The record proves only which handle was sent; this compares the picture that Qt's icon
        // really draws.
        QCOMPARE(icon->icon().pixmap(16, 16).toImage(),
                 platform::qt::iconOf(device.TempIcon(frame).picture()).pixmap(16, 16).toImage());
    }
}

void TrayTest::trayIconHoldsEveryImageOfTheFrame_data()
{
    QTest::addColumn<bool>("homeMade");
    QTest::newRow("the generated files") << false;
    QTest::newRow("home-made files of one 32 x 32 picture") << true;
}

// The tray gets every size an icon file holds, each as the file has it, so that it draws the one it asks for; the
// frame's picture, which the window's icon control shows, is its 32 x 32 one.
void TrayTest::trayIconHoldsEveryImageOfTheFrame()
{
    QFETCH(bool, homeMade);
    DeviceFixture fixture;
    // One list of images for each frame, indexed by the frame number.
    QList<QImage> files[2];
    for (int frame : {0, 1}) {
        const QString path = fixture.path(QStringLiteral("icons/char000%1.ico").arg(frame));
        if (homeMade) {
            // Another program's icon: Qt writes one picture of 32 bits.
            QImage picture = imagesOf(path).at(3);
            // Confirms that the fourth image of the generated file is the 32 x 32 one before the
            // file is replaced by it alone.
            QCOMPARE(picture.size(), QSize(32, 32));
            // One pixel in a colour of its own keeps the two frames apart: its red is 0 in frame 0
            // and 200 in frame 1.
            picture.setPixel(0, 0, qRgb(frame * 200, 0, 255));
            // Overwrites the fixture's icon file. This has to happen before start(), as the device
            // reads its icons while loading.
            QImageWriter writer(path, "ico");
            QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
        }
        // Read from the file again, so that the comparison below rests on what was written and not
        // on the picture in memory.
        files[frame] = imagesOf(path);
        QCOMPARE(files[frame].size(), homeMade ? 1 : 7);
    }
    Form1& device = fixture.start();
    QSystemTrayIcon* icon = trayIconOf(device);
    QVERIFY(icon);
    for (int frame : {0, 1, 0}) {
        // A tick moves on to the other frame. The device starts at frame 0, so the first round
        // needs none and the next two need one each.
        if (frame != device.state.AnimFrame)
            device.Timer1_Timer();
        const QImage& picture = platform::qt::imageOf(device.TempIcon(frame).picture());
        QCOMPARE(picture.size(), QSize(32, 32));
        QList<QSize> sizes;
        for (const QImage& image : files[frame]) {
            sizes << image.size();
            // Only the image of the picture's own size can equal it; the other sizes are checked
            // against the tray's icon alone.
            if (image.size() == picture.size())
                QVERIFY(samePixels(picture, image));
            // The ratio 1.0 asks for exactly that many pixels, whatever the scale of the screen.
            QVERIFY2(samePixels(icon->icon().pixmap(image.size(), 1.0).toImage(), image),
                     qPrintable(QStringLiteral("frame %1 at %2 px").arg(frame).arg(image.width())));
        }
        // Equal lists mean that the icon has no size beyond the file's and gives them in the
        // file's order.
        QCOMPARE(icon->icon().availableSizes(), sizes);
    }
}

void TrayTest::callbackDecoding_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("message");
    QTest::addColumn<QStringList>("effects");
    const QStringList nothing;
    const QStringList shows{cueEntry("restore.wav"), "Show"};
    const QStringList popup{"PopupMenu mPopup"};
    // In the rows labelled with a number, x is exactly that number times 15: 512 * 15 = 7680.
    QTest::newRow("512 pointer over the icon") << 7680.0f << 512 << nothing;
    QTest::newRow("513 left down") << 7695.0f << 513 << nothing;
    QTest::newRow("514 left up") << 7710.0f << 514 << nothing;
    QTest::newRow("515 left double-click") << 7725.0f << 515 << shows;
    QTest::newRow("516 right down") << 7740.0f << 516 << nothing;
    QTest::newRow("517 right up") << 7755.0f << 517 << popup;
    QTest::newRow("518 right double-click") << 7770.0f << 518 << nothing;
    QTest::newRow("519 middle down") << 7785.0f << 519 << nothing;
    QTest::newRow("520 middle up") << 7800.0f << 520 << nothing;
    // Moves over the window are decoded too: 1050 / 15 = 70 is noted as a message but has no
    // effect. Even the right edge, 2085 / 15 = 139, stays far below the 512 at which the tray's
    // messages begin.
    QTest::newRow("ordinary move over the window") << 1050.0f << 70 << nothing;
    QTest::newRow("move at the window's right edge") << 2085.0f << 139 << nothing;
    // The division rounds to the nearest whole number: 7718 / 15 = 514.53 gives 515, 7717 / 15 =
    // 514.47 gives 514, and 7762 / 15 = 517.47 gives 517.
    QTest::newRow("rounded up to 515") << 7718.0f << 515 << shows;
    QTest::newRow("rounded down to 514") << 7717.0f << 514 << nothing;
    QTest::newRow("rounded down to 517") << 7762.0f << 517 << popup;
}

void TrayTest::callbackDecoding()
{
    QFETCH(float, x);
    QFETCH(int, message);
    QFETCH(QStringList, effects);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // Answers the menu that message 517 opens with no choice, so that its opening is the one entry
    // it leaves.
    ChooserScope chooser([](platform::MenuItem&) { return nullptr; });
    const qsizetype from = fixture.journal.entries.size();

    trayCallback(device, x);

    QCOMPARE(device.state.TrayMsg, message);
    QCOMPARE(device.state.TrayBusy, False);
    QCOMPARE(trayAndMenuEntries(fixture, from), effects);
    // The device starts hidden, so a Show among the expected effects decides both the visibility
    // and the caption afterwards.
    const bool shown = effects.contains("Show");
    QCOMPARE(device.visible(), shown);
    QCOMPARE(device.mPopupStatus.caption(), shown ? QStringLiteral("&Hide") : QStringLiteral("&Show"));
}

void TrayTest::doubleClickPlaysTheRestoreCueWithTheSwitch_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<Boolean>("sound");
    QTest::addColumn<QStringList>("effects");
    QTest::newRow("hidden, sound on") << false << True << QStringList{cueEntry("restore.wav"), "Show"};
    // A double-click on a device already shown still plays the cue and journals Show, although the
    // window does not change.
    QTest::newRow("shown, sound on") << true << True << QStringList{cueEntry("restore.wav"), "Show"};
    QTest::newRow("hidden, sound off") << false << False << QStringList{"Show"};
}

void TrayTest::doubleClickPlaysTheRestoreCueWithTheSwitch()
{
    QFETCH(bool, shownBefore);
    QFETCH(Boolean, sound);
    QFETCH(QStringList, effects);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.mPopupSound.setChecked(sound);
    // This first double-click comes before the watch and the journal mark, so its own cue and Show
    // are not counted.
    if (shownBefore)
        trayCallback(device, 515 * 15);
    VisibilityWatch watch(fixture, device);
    const qsizetype from = fixture.journal.entries.size();

    trayCallback(device, 515 * 15);

    QCOMPARE(trayAndMenuEntries(fixture, from), effects);
    QVERIFY(device.visible());
    QCOMPARE(device.mPopupStatus.caption(), QStringLiteral("&Hide"));
    // The caption has to read Hide by the time the window's show event arrives, not just
    // afterwards.
    for (const VisibilityWatch::Seen& seen : watch.seen)
        QCOMPARE(seen.caption, QStringLiteral("&Hide"));
    // Qt sends no show event to a window that is already visible, hence none in that row.
    QCOMPARE(watch.seen.size(), std::size_t(shownBefore ? 0 : 1));
}

void TrayTest::callbackWhileBusyOnlyNotesTheMessage()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QList<int> seenInside;
    int opened = 0;
    // The chooser runs while the menu is open, that is, inside the outer callback. The callbacks
    // it makes therefore meet the busy flag raised.
    ChooserScope chooser([&](platform::MenuItem&) -> platform::MenuItem* {
        // Should the inner 517 open a menu after all, this ends it at once. The test then fails on
        // its comparisons instead of nesting menus without end.
        if (++opened > 1)
            return nullptr;
        seenInside << device.state.TrayBusy;
        trayCallback(device, 515 * 15);
        seenInside << device.state.TrayMsg;
        trayCallback(device, 517 * 15);
        seenInside << device.state.TrayMsg;
        trayCallback(device, 515 * 15);
        seenInside << device.state.TrayMsg << device.state.TrayBusy;
        return nullptr;
    });
    const qsizetype from = fixture.journal.entries.size();

    trayCallback(device, 517 * 15);

    // The message is noted even while busy, 515, 517 and 515 in turn, and the flag is still up
    // after all three.
    QCOMPARE(seenInside, (QList<int>{True, 515, 517, 515, True}));
    QCOMPARE(trayAndMenuEntries(fixture, from), QStringList{"PopupMenu mPopup"});
    QVERIFY(!device.visible());
    QCOMPARE(device.mPopupStatus.caption(), QStringLiteral("&Show"));
    // The last inner message remains; the outer callback does not put its own 517 back when it
    // finishes.
    QCOMPARE(device.state.TrayMsg, 515);
    QCOMPARE(device.state.TrayBusy, False);

    // The guard is down again: the next double-click shows the device.
    trayCallback(device, 515 * 15);
    QVERIFY(device.visible());
}

void TrayTest::trayActivationsReachTheDevice()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QSystemTrayIcon* icon = trayIconOf(device);
    QVERIFY(icon);
    ChooserScope chooser([](platform::MenuItem&) { return nullptr; });
    const qsizetype from = fixture.journal.entries.size();

    // A left double-click on an XEmbed tray.
    emit icon->activated(QSystemTrayIcon::Trigger);
    // Together with the Trigger before it this makes up one gesture, which the final comparison
    // expects to give one cue and one Show.
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    // The activation takes effect in a later turn of the event loop, not within the signal.
    QVERIFY(!device.visible());
    QTRY_VERIFY(device.visible());
    emit icon->activated(QSystemTrayIcon::Context);
    QTRY_COMPARE(device.state.TrayMsg, 517);

    QCOMPARE(trayAndMenuEntries(fixture, from), (QStringList{cueEntry("restore.wav"), "Show", "PopupMenu mPopup"}));
}

void TrayTest::statusNotifierActivateIsTheDoubleClick_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QStringList>("effects");
    // The gaps are the milliseconds before each further Activate; the first one is sent in every
    // row. This gap exceeds the double-click interval by 100 ms, so the next call counts as a new
    // gesture.
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    const QStringList once{cueEntry("restore.wav"), "Show"};
    QTest::newRow("one for the double-click") << QList<int>{} << once;
    QTest::newRow("one for each click of it") << QList<int>{100} << once;
    QTest::newRow("two double-clicks") << QList<int>{apart} << once + once;
    // Three calls at about 0, 100 and 200 ms: the first two form the double-click, and the third
    // starts a gesture of its own, which makes two cues.
    QTest::newRow("a double-click, then a click") << QList<int>{100, 100} << once + once;
}

// GNOME's AppIndicator sends one Activate for a double-click, xfce4-panel one for each click, KDE Plasma one for a
// single click: each gesture shows the device with one cue, and the tray hears that the item reads Hide.
void TrayTest::statusNotifierActivateIsTheDoubleClick()
{
    QFETCH(QList<int>, gaps);
    QFETCH(QStringList, effects);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    DeviceFixture fixture;
    Form1& device = fixture.start();
    WatcherName watcher;
    QVERIFY(watcher.take());
    // The move to the other tray follows from the watcher's name appearing on the bus, so it takes
    // some turns of the event loop.
    QTRY_VERIFY(statusNotifierItemOf(device));
    platform::StatusNotifierItem* item = statusNotifierItemOf(device);
    QVERIFY(!trayIconOf(device));
    auto* menu = item->findChild<platform::DBusMenu*>();
    QVERIFY(menu);
    // Listening starts before the first Activate, so that the first signal heard is the one for
    // the changed caption.
    QSignalSpy told(menu, &platform::DBusMenu::ItemsPropertiesUpdated);
    const qsizetype from = fixture.journal.entries.size();

    item->Activate(0, 0);
    QVERIFY(!device.visible());
    for (int gap : gaps) {
        QTest::qWait(gap);
        item->Activate(0, 0);
    }
    // Leaves time for the last gesture to take effect, and for a surplus cue to show up if there
    // is one.
    QTest::qWait(50);

    // The event loop runs during the waits, so timer ticks may journal tray records in between.
    // They are filtered out here.
    const QStringList cuesAndShows = trayAndMenuEntries(fixture, from).filter(QRegularExpression("^(snd|Show)"));
    QCOMPARE(cuesAndShows, effects);
    QVERIFY(device.visible());
    QCOMPARE(device.mPopupStatus.caption(), QStringLiteral("&Hide"));
    QVERIFY(!told.isEmpty());
    // The first signal's first argument lists the changed items. The menu writes the access key
    // with an underscore on the bus, so &Hide arrives as _Hide.
    const auto changed = told[0][0].value<QList<platform::DBusMenuItemProperties>>();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0].properties.value(QStringLiteral("label")).toString(), QStringLiteral("_Hide"));
}

void TrayTest::statusItemShowsAndHides_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Boolean>("sound");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QString>("captionAfter");
    QTest::newRow("show") << "&Show" << True << QStringList{cueEntry("restore.wav"), "Show"} << "&Hide";
    QTest::newRow("hide") << "&Hide" << True << QStringList{cueEntry("hide.wav"), "Hide"} << "&Show";
    QTest::newRow("show, silent") << "&Show" << False << QStringList{"Show"} << "&Hide";
    QTest::newRow("hide, silent") << "&Hide" << False << QStringList{"Hide"} << "&Show";
    // The item shows the device on the exact text "&Show". Another case or no access key counts as
    // any other caption: the device hides, and the caption is set to "&Show".
    QTest::newRow("other case hides") << "&show" << True << QStringList{cueEntry("hide.wav"), "Hide"} << "&Show";
    QTest::newRow("no access key hides") << "Show" << True << QStringList{cueEntry("hide.wav"), "Hide"} << "&Show";
}

void TrayTest::statusItemShowsAndHides()
{
    QFETCH(QString, caption);
    QFETCH(Boolean, sound);
    QFETCH(QStringList, effects);
    QFETCH(QString, captionAfter);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    const bool showing = captionAfter == QLatin1String("&Hide");
    // Starts from the opposite state, so that the click really changes the window and gives one
    // event. Show and hide events are sent on a change alone.
    device.setVisible(!showing);
    device.mPopupStatus.setCaption(caption.toStdString());
    device.mPopupSound.setChecked(sound);
    VisibilityWatch watch(fixture, device);
    const qsizetype from = fixture.journal.entries.size();

    device.mPopupStatus.Click();

    QCOMPARE(trayAndMenuEntries(fixture, from), effects);
    QCOMPARE(device.visible(), showing);
    QCOMPARE(device.mPopupStatus.caption(), captionAfter);
    QCOMPARE(watch.seen.size(), std::size_t(1));
    QCOMPARE(watch.seen[0].type, showing ? QEvent::Show : QEvent::Hide);
    QCOMPARE(watch.seen[0].caption, captionAfter);
    // Counting only what was journalled before the window event still gives every effect: the cue
    // and the Show or Hide entry come first, then the window changes.
    QCOMPARE(trayAndMenuEntries(fixture, from, watch.seen[0].journalLength), effects);
    // Hiding is not ending: the timer keeps its interval and the icon stays in the tray.
    QCOMPARE(device.Timer1.interval(), 500);
    QVERIFY(trayIconOf(device));
}

void TrayTest::soundItemFlipsAndAlwaysConfirms_data()
{
    QTest::addColumn<Boolean>("before");
    QTest::addColumn<Boolean>("after");
    QTest::newRow("switching off") << True << False;
    QTest::newRow("switching on") << False << True;
}

void TrayTest::soundItemFlipsAndAlwaysConfirms()
{
    QFETCH(Boolean, before);
    QFETCH(Boolean, after);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.mPopupSound.setChecked(before);
    qsizetype from = fixture.journal.entries.size();

    device.mPopupSound.Click();

    QCOMPARE(device.mPopupSound.checked(), after);
    // The cue is the same in both directions, so it sounds even when the click has just switched
    // the sound off.
    QCOMPARE(trayAndMenuEntries(fixture, from), QStringList{cueEntry("turnsnd.wav")});

    // A fresh mark leaves the confirming cue out of the count. The Show that follows then has one
    // cue with the sound on and none with it off.
    from = fixture.journal.entries.size();
    device.mPopupStatus.Click();
    QCOMPARE(trayAndMenuEntries(fixture, from).filter("sndPlaySoundA").size(), after ? 1 : 0);
}

void TrayTest::closeItemEndsWithoutTheUnloadSequence_data()
{
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("item clicked") << false;
    QTest::newRow("chosen from the tray's menu") << true;
}

void TrayTest::closeItemEndsWithoutTheUnloadSequence()
{
    QFETCH(bool, fromTray);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // Moves on to frame 1, so that the record at delete is seen to carry the current frame's icon
    // and not the first one's.
    device.Timer1_Timer();
    device.mPopupStatus.Click();
    // Used in the row that goes through the tray's menu; the direct click opens no menu.
    ChooserScope chooser([&](platform::MenuItem&) { return &device.mPopupClose; });
    // Taken while the device is still up, since closing removes what it describes.
    const QByteArray record = expectedRecord(device.hWnd(), device.TempIcon(1).picture().handle());
    const qsizetype from = fixture.journal.entries.size();

    if (fromTray)
        trayCallback(device, 517 * 15);
    else
        device.mPopupClose.Click();

    // The order counts: the icon leaves the tray, the timer stops, and then the program ends.
    QStringList expected{trayEntry(2, record), "Timer1.Interval 0", "End"};
    if (fromTray)
        expected.prepend("PopupMenu mPopup");
    QCOMPARE(trayAndMenuEntries(fixture, from), expected);
    QCOMPARE(fixture.ends, 1);
    QCOMPARE(device.Timer1.interval(), 0);
    QVERIFY(!trayIconOf(device));

    // The program is gone now: taking the window down runs no unload sequence.
    const qsizetype ended = fixture.journal.entries.size();
    // Destroying the device afterwards must add neither a second delete record nor a second End.
    fixture.device.reset();
    QCOMPARE(trayAndMenuEntries(fixture, ended), QStringList());
}

void TrayTest::windowCloseRunsTheUnloadSequence_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("while hidden") << false;
    QTest::newRow("while shown") << true;
}

void TrayTest::windowCloseRunsTheUnloadSequence()
{
    QFETCH(bool, shown);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // The device starts hidden, so one click on the item shows it. No tick happens, which is why
    // the record below has the icon of frame 0.
    if (shown)
        device.mPopupStatus.Click();
    const QByteArray record = expectedRecord(device.hWnd(), device.TempIcon(0).picture().handle());
    const qsizetype from = fixture.journal.entries.size();

    // In the hidden row too, closing the window has to run the whole sequence.
    device.window()->close();

    // With its window gone the program ends.
    QCOMPARE(trayAndMenuEntries(fixture, from), (QStringList{trayEntry(2, record), "Timer1.Interval 0", "End"}));
    QCOMPARE(fixture.ends, 1);
    QVERIFY(!trayIconOf(device));
}

void TrayTest::menuTreeAtStart()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    QStringList tree;
    // A std::function, because the lambda calls itself through the captured variable. It writes an
    // item before its children, so the lines follow the menu's order, with the depth as their
    // first number.
    std::function<void(const platform::MenuItem&, int)> walk = [&](const platform::MenuItem& item, int level) {
        QString line = QStringLiteral("%1 %2 \"%3\"")
                           .arg(level)
                           .arg(QString::fromStdString(item.name), QString::fromStdString(item.caption()));
        // The marks are added in a fixed order and only where they apply, so an ordinary item ends
        // with its caption.
        if (item.checked() != platform::False)
            line += " checked";
        if (item.isSeparator())
            line += " separator";
        if (!item.visible())
            line += " invisible";
        tree << line;
        for (const platform::MenuItem* child : item.items())
            walk(*child, level + 1);
    };
    walk(device.mPopup, 0);
    const QStringList expected{
        "0 mPopup \"Popup\" invisible",
        "1 mPopupStatus \"&Show\"",
        "1 mPopupSep0 \"-\" separator",
        "1 mPopupOnTop \"Always On &Top\" checked",
        "1 mPopupSound \"&Sound\" checked",
        "1 mPopupSide \"&Back\"",
        "1 mPopupColor \"C&olor\"",
        "2 mColor1 \"&Red\" checked",
        "2 mColor2 \"Blac&k and Red\"",
        "2 mColor3 \"&Navy Blue\"",
        "2 mColor4 \"&Silver\"",
        "2 mColor5 \"&White\"",
        "2 mColor6 \"&Black\"",
        "1 mPopupAbout \"&About...\"",
        "1 mPopupSep2 \"-\" separator",
        "1 mPopupClose \"&Close\"",
    };
    QCOMPARE(tree, expected);
    QCOMPARE(device.mPopupSound.checked(), True);
    QCOMPARE(device.mPopupOnTop.checked(), True);
}

void TrayTest::withoutNotificationAreaTheDeviceShowsItself_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("notification area") << true;
    QTest::newRow("no notification area") << false;
}

void TrayTest::withoutNotificationAreaTheDeviceShowsItself()
{
    QFETCH(bool, available);
    DeviceFixture fixture;
    // Must come before start(), because the device decides during its load whether it has to show
    // itself.
    platform::setNotificationAreaForTesting(available);
    Form1& device = fixture.start();

    const QStringList load = trayAndMenuEntries(fixture, fixture.loadFrom);
    QCOMPARE(load.filter("sndPlaySoundA"), QStringList());
    // The icon is added once in both cases, even with no area to show it.
    QVERIFY(load.filter(QRegularExpression("^Shell_NotifyIconA 0 ")).size() == 1);
    // With an area the tray record ends the load; without one a Show follows it, and no cue is
    // played for it.
    QCOMPARE(load.last(), available ? load.filter("Shell_NotifyIconA").last() : QStringLiteral("Show"));
    QCOMPARE(device.visible(), !available);
    QCOMPARE(device.mPopupStatus.caption(), available ? QStringLiteral("&Show") : QStringLiteral("&Hide"));
    // The icon is in place for a notification area that turns up later.
    QVERIFY(trayIconOf(device));
    QVERIFY(trayIconOf(device)->isVisible());

    // The menu then switches the device over as usual.
    device.mPopupStatus.Click();
    // The click reverses the state after the load: hidden becomes shown where there is an area,
    // shown becomes hidden where there is none. Visibility therefore equals `available`.
    QCOMPARE(device.visible(), available);
}

// Creates the application object whose children trayIconOf searches, then runs the tests. The moc
// file has to be included below it because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TrayTest)
#include "tst_tray.moc"
