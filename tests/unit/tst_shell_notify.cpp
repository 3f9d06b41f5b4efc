// SPDX-License-Identifier: MIT
// The tray call: what it reads from the record it is handed, what it refuses, what it journals,
// and how the icon's activations come back to the window as mouse messages.
#include "platform/Form.h"
#include "platform/Journal.h"
#include "platform/Picture.h"
#include "platform/ShellNotify.h"
#include "platform/qt/picture/PictureData.h"

#include "JournalEntries.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QtTest>

#include <cstring>
#include <vector>

using platform::NIF_ICON;
using platform::NIF_MESSAGE;
using platform::NIF_TIP;
using platform::NIM_ADD;
using platform::NIM_DELETE;
using platform::NIM_MODIFY;
using platform::NotifyIconData;
using platform::Shell_NotifyIconA;

Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

namespace {

constexpr std::uint32_t AllFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Frame 0 gives icons/char0000.ico. The three zeros are fixed, so frames 0 to 9 give the
// four-digit names.
QString iconFile(int frame) { return QStringLiteral(ZORPLET_PROGRAM_DIR "/icons/char000%1.ico").arg(frame); }

// Fills every field whatever the flags say, so a test can tell a field skipped because of its flag
// from one that was empty. The record carries only handles: the form and the picture must outlive
// its use.
NotifyIconData record(const platform::Form& form, const platform::Picture& icon, const char* tip,
                      std::uint32_t flags = AllFlags, std::uint32_t callback = platform::WM_MOUSEMOVE)
{
    NotifyIconData data{};
    data.cbSize = sizeof data;
    data.hWnd = form.hWnd();
    data.uID = 7;
    data.uFlags = flags;
    data.uCallbackMessage = callback;
    data.hIcon = icon.handle();
    // The field is filled with spaces first, so a reader that runs past the NUL yields a visibly
    // longer tip. "egg" takes 4 bytes with its NUL and leaves 60 spaces. A tip of 64 characters or
    // more would fill the field and leave no NUL.
    std::memset(data.szTip, ' ', sizeof data.szTip);
    std::memcpy(data.szTip, tip, std::min(std::strlen(tip) + 1, sizeof data.szTip));
    return data;
}

// Finds the icon by its object name, built from window handle and id, among the direct children of
// the application. It returns null when no icon exists for that pair, which the tests use as proof
// that a call was refused.
QSystemTrayIcon* trayIcon(const NotifyIconData& data)
{
    return QCoreApplication::instance()->findChild<QSystemTrayIcon*>(
        QStringLiteral("tray %1 %2").arg(data.hWnd).arg(data.uID), Qt::FindDirectChildrenOnly);
}

// QIcon has no comparison of its own, so both sides are drawn at 16 x 16 and compared pixel by
// pixel.
QImage iconImage(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

// A window whose MouseMove records the x coordinates it is given, in pixels.
struct Window {
    Window()
    {
        // The tray's message number arrives as the x coordinate, scaled by 15: 514 comes in as
        // 7710 and is stored as 514. The handler keeps a pointer to this Window, so the object
        // must stay where it was built. A failed comparison leaves the handler before the number
        // is stored.
        form.MouseMove = [this](int button, int shift, float x, float y) {
            QCOMPARE(button, 0);
            QCOMPARE(shift, 0);
            QCOMPARE(y, 0.0f);
            messages.push_back(int(x / 15));
        };
    }
    platform::Form form{"tray test", 300, 300, platform::RGB(0, 0, 0)};
    std::vector<int> messages;
};

} // namespace

class ShellNotifyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addReadsTheFieldsItsFlagsName_data();
    void addReadsTheFieldsItsFlagsName();
    void tipEndsAtTheFirstNulOrTheField_data();
    void tipEndsAtTheFirstNulOrTheField();
    void modifyRestatesIconAndTip();
    void deleteRemovesTheIcon();
    void refusedCalls_data();
    void refusedCalls();
    void journalHoldsMessageAndRecordBytes();
    void activationsBecomeMouseMessages_data();
    void activationsBecomeMouseMessages();
    void activationArrivesThroughTheEventLoop();
    void noCallbackWithoutWindowMessage_data();
    void noCallbackWithoutWindowMessage();
    void pendingActivationOfADeletedIconIsDropped();
    void iconHandleLastsAsLongAsItsPicture();

private:
    // Owned by the test: made in init and deleted in cleanup, so each row starts with a journal of
    // its own.
    platform::JournalScope* journal = nullptr;
    // Holding the pictures here keeps their handles valid for the records that name them.
    platform::Picture icons[2];
    // Copies of the records handed to add, from which cleanup takes the icons down again.
    std::vector<NotifyIconData> added;
    bool add(const NotifyIconData& data);
};

void ShellNotifyTest::init()
{
    journal = new platform::JournalScope;
    icons[0] = platform::LoadPicture(iconFile(0).toStdString());
    icons[1] = platform::LoadPicture(iconFile(1).toStdString());
    // The interval belongs to the whole application, and activationsBecomeMouseMessages shortens
    // it to 100 ms. Setting it before each test keeps that value from reaching the tests that
    // follow.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
}

// Runs after a failed test too, so an icon left behind cannot reach the next one. The icons go
// before the journal because each call to Shell_NotifyIconA writes an entry. Deleting an icon that
// is already gone is merely refused.
void ShellNotifyTest::cleanup()
{
    for (const NotifyIconData& data : added)
        Shell_NotifyIconA(NIM_DELETE, &data);
    added.clear();
    delete journal;
    journal = nullptr;
}

// Remembers the record even when the call returns false, since an icon may exist all the same. The
// tests look for the icon with trayIcon instead of relying on this result.
bool ShellNotifyTest::add(const NotifyIconData& data)
{
    const bool result = Shell_NotifyIconA(NIM_ADD, &data);
    added.push_back(data);
    return result;
}

void ShellNotifyTest::addReadsTheFieldsItsFlagsName_data()
{
    QTest::addColumn<std::uint32_t>("flags");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("hasTip");
    QTest::newRow("message, icon and tip") << AllFlags << true << true;
    QTest::newRow("icon only") << NIF_ICON << true << false;
    QTest::newRow("tip only") << NIF_TIP << false << true;
    QTest::newRow("message only") << NIF_MESSAGE << false << false;
}

void ShellNotifyTest::addReadsTheFieldsItsFlagsName()
{
    QFETCH(std::uint32_t, flags);
    QFETCH(bool, hasIcon);
    QFETCH(bool, hasTip);
    Window window;
    const NotifyIconData data = record(window.form, icons[1], "Pulsating egg", flags);
    add(data);

    QSystemTrayIcon* icon = trayIcon(data);
    QVERIFY(icon);
    QVERIFY(icon->isVisible());
    // The record holds a tip and an icon in every row, so an empty tip here means that the missing
    // flag kept the field from being read.
    QCOMPARE(icon->toolTip(), hasTip ? QStringLiteral("Pulsating egg") : QString());
    QCOMPARE(icon->icon().isNull(), !hasIcon);
    if (hasIcon)
        QCOMPARE(iconImage(icon->icon()), iconImage(platform::qt::iconOf(icons[1])));
}

// Each row is exactly 64 bytes: 14 + 50, 10 + 54, or 64 of one kind. The lengths are given to
// QByteArray because a literal without one would end at its first NUL. The row without a NUL
// checks that reading stops at the end of the field.
void ShellNotifyTest::tipEndsAtTheFirstNulOrTheField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("tip");
    QTest::newRow("NUL then spaces") << QByteArray("Pulsating egg\0", 14) + QByteArray(50, ' ')
                                     << QStringLiteral("Pulsating egg");
    QTest::newRow("NUL then text") << QByteArray("egg\0hidden", 10) + QByteArray(54, '\0') << QStringLiteral("egg");
    QTest::newRow("no NUL") << QByteArray(64, 'x') << QString(64, QLatin1Char('x'));
    QTest::newRow("empty") << QByteArray(64, '\0') << QString();
}

void ShellNotifyTest::tipEndsAtTheFirstNulOrTheField()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, tip);
    Window window;
    NotifyIconData data = record(window.form, icons[0], "");
    // The copy below takes the size of the field from the row, so a shorter row would be read past
    // its end.
    QCOMPARE(field.size(), qsizetype(sizeof data.szTip));
    std::memcpy(data.szTip, field.constData(), sizeof data.szTip);
    add(data);
    QVERIFY(trayIcon(data));
    QCOMPARE(trayIcon(data)->toolTip(), tip);
}

void ShellNotifyTest::modifyRestatesIconAndTip()
{
    Window window;
    NotifyIconData data = record(window.form, icons[0], "first");
    add(data);
    QSystemTrayIcon* icon = trayIcon(data);
    QVERIFY(icon);

    // Only NIF_ICON is set, so the icon changes while the tip "second" is ignored and "first"
    // stays. The window and the id are unchanged, which makes this record address the icon added
    // above.
    data = record(window.form, icons[1], "second", NIF_ICON);
    // Where there is no notification area the call may return false, but the icon object has to
    // change all the same, as the next two checks require.
    QVERIFY(Shell_NotifyIconA(NIM_MODIFY, &data) || !platform::NotificationAreaAvailable());
    QCOMPARE(iconImage(icon->icon()), iconImage(platform::qt::iconOf(icons[1])));
    QCOMPARE(icon->toolTip(), QStringLiteral("first"));

    data = record(window.form, icons[0], "third", AllFlags);
    Shell_NotifyIconA(NIM_MODIFY, &data);
    QCOMPARE(iconImage(icon->icon()), iconImage(platform::qt::iconOf(icons[0])));
    QCOMPARE(icon->toolTip(), QStringLiteral("third"));
    // Modifying works on the existing tray icon; replacing it with a new object would fail here.
    QCOMPARE(trayIcon(data), icon);
}

void ShellNotifyTest::deleteRemovesTheIcon()
{
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg");
    add(data);
    QPointer<QSystemTrayIcon> icon = trayIcon(data);
    QVERIFY(icon);
    QVERIFY(Shell_NotifyIconA(NIM_DELETE, &data));
    // The QPointer turns null when the object is destroyed. That has to happen within the call, as
    // no event loop runs in between. Afterwards the same record is refused for deleting and for
    // modifying.
    QVERIFY(icon.isNull());
    QVERIFY(!Shell_NotifyIconA(NIM_DELETE, &data));
    QVERIFY(!Shell_NotifyIconA(NIM_MODIFY, &data));
}

void ShellNotifyTest::refusedCalls_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("record of another size") << "cbSize";
    QTest::newRow("unknown window") << "hWnd";
    QTest::newRow("second add of one icon") << "twice";
    QTest::newRow("modify of an icon never added") << "modify";
    QTest::newRow("delete of an icon never added") << "delete";
    QTest::newRow("unknown message") << "message";
    QTest::newRow("no record") << "null";
}

// Starts from a valid record and an add, then spoils one thing per row, so the refusal can be
// traced to that fault alone.
void ShellNotifyTest::refusedCalls()
{
    QFETCH(QString, fault);
    Window window;
    NotifyIconData data = record(window.form, icons[0], "egg");
    std::uint32_t message = NIM_ADD;
    const NotifyIconData* handed = &data;
    if (fault == "cbSize") {
        // Picks whichever of the two sizes is not the record's own on this build, depending on the
        // width of handles.
        data.cbSize = platform::WideHandles ? 88 : 104;
    } else if (fault == "hWnd") {
        data.hWnd = window.form.hWnd() + 1000;
    } else if (fault == "twice") {
        // This first add comes before the journal is measured below, so only the second one
        // counts.
        add(data);
    } else if (fault == "modify") {
        message = NIM_MODIFY;
    } else if (fault == "delete") {
        message = NIM_DELETE;
    } else if (fault == "message") {
        // The known messages are 0, 1 and 2, so 3 is the first number beyond them.
        message = 3;
    } else {
        handed = nullptr;
    }
    const qsizetype before = journal->journal.entries.size();
    QVERIFY(!Shell_NotifyIconA(message, handed));
    // A refused call is journalled too, with exactly one entry, even when it is handed no record.
    QCOMPARE(journal->journal.entries.size(), before + 1);
    // After a second add the icon from the first one is still there, so its absence cannot be
    // asked for.
    if (fault != "twice")
        QVERIFY(!trayIcon(data));
}

void ShellNotifyTest::journalHoldsMessageAndRecordBytes()
{
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg");
    add(data);
    Shell_NotifyIconA(NIM_MODIFY, &data);
    Shell_NotifyIconA(NIM_DELETE, &data);
    // The journal holds the whole record as hexadecimal text, two digits a byte, cut neither at
    // the tip's NUL nor by the flags. The message number stands before it: 0 for add, 1 for
    // modify, 2 for delete.
    const QString bytes = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&data), sizeof data).toHex());
    QCOMPARE(
        journalEntries(journal->journal).filter(QRegularExpression("^Shell_NotifyIconA ")),
        QStringList({"Shell_NotifyIconA 0 " + bytes, "Shell_NotifyIconA 1 " + bytes, "Shell_NotifyIconA 2 " + bytes}));
    // The icon was deleted above, so cleanup has nothing to take down.
    added.clear();
}

void ShellNotifyTest::activationsBecomeMouseMessages_data()
{
    using Reason = QSystemTrayIcon::ActivationReason;
    QTest::addColumn<QList<int>>("steps"); // activation reasons; -1 waits out the double-click time
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("single click") << QList<int>{Reason::Trigger} << QList<int>{514};
    QTest::newRow("double-click on an XEmbed tray")
        << QList<int>{Reason::Trigger, Reason::DoubleClick} << QList<int>{514, 515};
    QTest::newRow("double-click as two single activations")
        << QList<int>{Reason::Trigger, Reason::Trigger} << QList<int>{514, 515};
    // The second Trigger falls within the double-click time and already gives 515, so the
    // DoubleClick that follows for the same click must add nothing.
    QTest::newRow("double-click reported both ways")
        << QList<int>{Reason::Trigger, Reason::Trigger, Reason::DoubleClick} << QList<int>{514, 515};
    // A finished double-click starts the count afresh: the third click gives 514 and does not pair
    // with the second.
    QTest::newRow("triple click on an XEmbed tray")
        << QList<int>{Reason::Trigger, Reason::DoubleClick, Reason::Trigger} << QList<int>{514, 515, 514};
    QTest::newRow("two double-clicks as single activations")
        << QList<int>{Reason::Trigger, Reason::Trigger, Reason::Trigger, Reason::Trigger}
        << QList<int>{514, 515, 514, 515};
    QTest::newRow("two XEmbed double-clicks")
        << QList<int>{Reason::Trigger, Reason::DoubleClick, Reason::Trigger, Reason::DoubleClick}
        << QList<int>{514, 515, 514, 515};
    QTest::newRow("clicks too far apart") << QList<int>{Reason::Trigger, -1, Reason::Trigger} << QList<int>{514, 514};
    // Another button in between breaks the pair, so the second left click gives 514 again, however
    // soon it comes.
    QTest::newRow("right click between two clicks")
        << QList<int>{Reason::Trigger, Reason::Context, Reason::Trigger} << QList<int>{514, 517, 514};
    QTest::newRow("right click") << QList<int>{Reason::Context} << QList<int>{517};
    QTest::newRow("middle click") << QList<int>{Reason::MiddleClick} << QList<int>{520};
    QTest::newRow("unknown") << QList<int>{Reason::Unknown} << QList<int>{};
}

void ShellNotifyTest::activationsBecomeMouseMessages()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, messages);
    // Shortened so that the wait of 150 ms below is surely longer than the double-click time. It
    // has to be set before the first activation.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg");
    add(data);
    for (int step : steps) {
        if (step < 0)
            QTest::qWait(150);
        else
            emit trayIcon(data)->activated(QSystemTrayIcon::ActivationReason(step));
    }
    // Activations are posted, not delivered on the spot. What has not already arrived during a
    // wait reaches the window here, in the order it was sent.
    QCoreApplication::processEvents();
    QCOMPARE(QList<int>(window.messages.begin(), window.messages.end()), messages);
}

void ShellNotifyTest::activationArrivesThroughTheEventLoop()
{
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg");
    add(data);
    emit trayIcon(data)->activated(QSystemTrayIcon::DoubleClick);
    // Nothing may arrive while the signal is still being emitted: the window's handler runs later,
    // from the event loop. A DoubleClick with no Trigger before it gives 515 alone.
    QVERIFY(window.messages.empty());
    QCoreApplication::processEvents();
    QCOMPARE(window.messages, std::vector<int>{515});
}

void ShellNotifyTest::noCallbackWithoutWindowMessage_data()
{
    QTest::addColumn<std::uint32_t>("flags");
    QTest::addColumn<std::uint32_t>("callback");
    // The record still carries WM_MOUSEMOVE here; the missing flag must be enough to keep it from
    // being used.
    QTest::newRow("no NIF_MESSAGE") << std::uint32_t(NIF_ICON | NIF_TIP) << platform::WM_MOUSEMOVE;
    QTest::newRow("a message the window has no handler for") << AllFlags << std::uint32_t(0x401);
}

void ShellNotifyTest::noCallbackWithoutWindowMessage()
{
    QFETCH(std::uint32_t, flags);
    QFETCH(std::uint32_t, callback);
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg", flags, callback);
    add(data);
    emit trayIcon(data)->activated(QSystemTrayIcon::DoubleClick);
    // Without this the list would be empty in either case, because a message takes a turn of the
    // event loop to arrive.
    QCoreApplication::processEvents();
    QVERIFY(window.messages.empty());
}

void ShellNotifyTest::pendingActivationOfADeletedIconIsDropped()
{
    Window window;
    const NotifyIconData data = record(window.form, icons[0], "egg");
    add(data);
    emit trayIcon(data)->activated(QSystemTrayIcon::Context);
    // The activation is already queued when its icon goes. The turn of the event loop that follows
    // must not hand it to the window.
    Shell_NotifyIconA(NIM_DELETE, &data);
    QCoreApplication::processEvents();
    QVERIFY(window.messages.empty());
}

// A record names its icon by handle: the handle finds the picture while something holds it, and nothing after,
// however many pictures were made and dropped since.
void ShellNotifyTest::iconHandleLastsAsLongAsItsPicture()
{
    // Keeps only the number. It does not hold the picture, which goes at the end of the block.
    platform::Handle dropped = 0;
    {
        const platform::Picture held = platform::LoadPicture(iconFile(0).toStdString());
        dropped = held.handle();
        QCOMPARE(platform::Picture::fromHandle(dropped), held);
    }
    std::vector<platform::Picture> later;
    // Makes 100 pictures and drops the oldest whenever the count divides by three, 34 times in
    // all, so 66 remain. A handle given out a second time would make the dropped number find one
    // of them.
    for (int made = 0; made < 100; ++made) {
        later.push_back(platform::LoadPicture(iconFile(made % 2).toStdString()));
        if (made % 3 == 0)
            later.erase(later.begin());
    }
    QVERIFY(platform::Picture::fromHandle(dropped).isNull());
    for (const platform::Picture& picture : later)
        QCOMPARE(platform::Picture::fromHandle(picture.handle()), picture);
    // This picture was made in init, before all the others, and its handle has to have survived
    // their coming and going.
    QCOMPARE(platform::Picture::fromHandle(icons[1].handle()), icons[1]);
}

QTEST_MAIN(ShellNotifyTest)
#include "tst_shell_notify.moc"
