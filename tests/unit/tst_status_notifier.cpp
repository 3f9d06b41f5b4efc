// SPDX-License-Identifier: MIT
// The tray icon on a StatusNotifier tray, on a session bus of the test's own (run under dbus-run-session): it
// registers with a watcher whenever one appears, again after the watcher went away and came back; a tray reads its
// tooltip (also as the icon's description), pictures (every size of an icon file, in its own pixels, also by name in
// the item's theme folder) and menu over the bus, hears of the menu's changes there, and its activations come back
// as Qt's activation reasons.
#include "PictureImages.h"

#include "platform/Picture.h"
#include "platform/qt/picture/PictureData.h"
#include "platform/qt/tray/DBusMenu.h"
#include "platform/qt/tray/StatusNotifierItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <memory>

using platform::StatusNotifierItem;

Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// A StatusNotifierWatcher of the test's own, on a connection of its own: it notes who registers.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

public:
    Watcher()
        : connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher")))
    {
        connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), this, QDBusConnection::ExportAllSlots);
    }
    ~Watcher() override { QDBusConnection::disconnectFromBus(QStringLiteral("watcher")); }

    void appear() { QVERIFY(connection.registerService(WatcherService)); }
    void vanish() { QVERIFY(connection.unregisterService(WatcherService)); }

    QStringList registered;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) { registered << service; }

private:
    QDBusConnection connection;
};

// The signals of one kind heard on the session bus.
class SignalLog : public QObject {
    Q_OBJECT

public:
    QList<QDBusMessage> heard;

public Q_SLOTS:
    void take(const QDBusMessage& message) { heard << message; }
};

// The unique bus name of the item's own connection, as the watcher is told it.
QString itemService(const QStringList& registered) { return registered.value(0); }

// The item answers on this thread, so the test takes the events while it waits for the answer.
QDBusMessage callItem(const QDBusMessage& call)
{
    return QDBusConnection::sessionBus().call(call, QDBus::BlockWithGui);
}

QVariant itemProperty(const QString& service, const QString& name)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << name;
    return callItem(call).arguments().value(0).value<QDBusVariant>().variant();
}

// A picture as the item sends it: ARGB pixels, the most significant byte first.
QImage imageOf(const platform::SniPixmap& pixmap)
{
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    if (pixmap.argb.size() != qsizetype(pixmap.width) * pixmap.height * 4)
        return {};
    const auto* pixel = reinterpret_cast<const uchar*>(pixmap.argb.constData());
    for (int y = 0; y < pixmap.height; ++y)
        for (int x = 0; x < pixmap.width; ++x, pixel += 4)
            image.setPixel(x, y, qFromBigEndian<quint32>(pixel));
    return image;
}

} // namespace

class StatusNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registersWhenAWatcherAppears();
    void registersAtOnceWithAWatcherThere();
    void trayReadsTipPicturesAndMenu();
    void trayReadsEverySizeOfAnIconFile();
    void iconNamesFollowTheirPixels();
    void withoutAThemeFolderTheTrayHasThePictures();
    void activations_data();
    void activations();
};

void StatusNotifierTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    qRegisterMetaType<QSystemTrayIcon::ActivationReason>();
}

void StatusNotifierTest::registersWhenAWatcherAppears()
{
    Watcher watcher;
    QVERIFY(!StatusNotifierItem::watcherPresent());
    StatusNotifierItem item(QStringLiteral("Title"), [] { return nullptr; }, {});
    watcher.appear();
    QVERIFY(StatusNotifierItem::watcherPresent());
    QTRY_COMPARE(watcher.registered.size(), 1);
    const QString service = itemService(watcher.registered);
    QVERIFY(service.startsWith(QLatin1Char(':')));
    QVERIFY(service != QDBusConnection::sessionBus().baseService());

    // The tray restarts: its watcher goes and comes back.
    watcher.vanish();
    QTRY_VERIFY(!StatusNotifierItem::watcherPresent());
    watcher.appear();
    QTRY_COMPARE(watcher.registered, (QStringList{service, service}));
    watcher.vanish();
}

void StatusNotifierTest::registersAtOnceWithAWatcherThere()
{
    Watcher watcher;
    watcher.appear();
    QString service;
    {
        StatusNotifierItem item(QStringLiteral("Title"), [] { return nullptr; }, {});
        QTRY_COMPARE(watcher.registered.size(), 1);
        service = itemService(watcher.registered);
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value());
    }
    // Gone with the item: the watcher sees its name leave the bus.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value());
    watcher.vanish();
}

void StatusNotifierTest::trayReadsTipPicturesAndMenu()
{
    Watcher watcher;
    watcher.appear();
    platform::MenuItem root("root", "Popup");
    platform::MenuItem show("show", "&Show");
    root.setItems({&show});
    StatusNotifierItem item(QStringLiteral("Zorplet 2"), [&] { return &root; }, {});
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0xff));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QImage larger(4, 2, QImage::Format_ARGB32);
    larger.fill(qRgba(0xaa, 0xbb, 0xcc, 0xff));
    QIcon icon(QPixmap::fromImage(picture));
    icon.addPixmap(QPixmap::fromImage(larger));
    item.setIcon(icon);
    item.setToolTip(QStringLiteral("Pulsating egg"));
    QTRY_COMPARE(watcher.registered.size(), 1);
    const QString service = itemService(watcher.registered);

    QCOMPARE(itemProperty(service, QStringLiteral("Title")).toString(), QStringLiteral("Zorplet 2"));
    QCOMPARE(itemProperty(service, QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    QCOMPARE(itemProperty(service, QStringLiteral("ItemIsMenu")).toBool(), false);
    QCOMPARE(qdbus_cast<QDBusObjectPath>(itemProperty(service, QStringLiteral("Menu"))).path(),
             QStringLiteral("/MenuBar"));
    const auto tip = qdbus_cast<platform::SniToolTip>(itemProperty(service, QStringLiteral("ToolTip")));
    QCOMPARE(tip.title, QStringLiteral("Pulsating egg"));
    QCOMPARE(tip.description, QString());
    QCOMPARE(itemProperty(service, QStringLiteral("IconAccessibleDesc")).toString(), QStringLiteral("Pulsating egg"));
    QCOMPARE(itemProperty(service, QStringLiteral("AttentionAccessibleDesc")).toString(),
             QStringLiteral("Pulsating egg"));
    // Each size of the icon, its pixels ARGB with the most significant byte first.
    const auto pixmaps = qdbus_cast<platform::SniPixmaps>(itemProperty(service, QStringLiteral("IconPixmap")));
    QCOMPARE(pixmaps.size(), 2);
    QCOMPARE(pixmaps[0].width, 2);
    QCOMPARE(pixmaps[0].height, 1);
    QCOMPARE(pixmaps[0].argb, QByteArray::fromHex("ff11223300000000"));
    QCOMPARE(pixmaps[1].width, 4);
    QCOMPARE(pixmaps[1].height, 2);
    QCOMPARE(pixmaps[1].argb, QByteArray::fromHex("ffaabbcc").repeated(8));

    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = callItem(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const auto layout = qdbus_cast<platform::DBusMenuLayout>(reply.arguments().value(1));
    QCOMPARE(layout.children.size(), 1);
    QCOMPARE(layout.children[0].properties.value(QStringLiteral("label")).toString(), QStringLiteral("_Show"));

    // A changed caption reaches the tray as a changed property, and a mark that goes as removed ones.
    SignalLog log;
    QVERIFY(QDBusConnection::sessionBus().connect(
        service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
        QStringLiteral("ItemsPropertiesUpdated"), &log, SLOT(take(QDBusMessage))));
    show.setChecked(platform::True);
    item.refreshMenu();
    show.setCaption("&Hide");
    show.setChecked(platform::False);
    item.refreshMenu();
    QTRY_COMPARE(log.heard.size(), 2);
    const QDBusMessage told = log.heard[1];
    QCOMPARE(told.signature(), QStringLiteral("a(ia{sv})a(ias)"));
    const auto updated = qdbus_cast<QList<platform::DBusMenuItemProperties>>(told.arguments().value(0));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated[0].id, 1);
    QCOMPARE(updated[0].properties, (QVariantMap{{QStringLiteral("label"), QStringLiteral("_Hide")}}));
    const auto removed = qdbus_cast<QList<platform::DBusMenuItemPropertyNames>>(told.arguments().value(1));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0].id, 1);
    QCOMPARE(removed[0].names, (QStringList{QStringLiteral("toggle-state"), QStringLiteral("toggle-type")}));
    watcher.vanish();
}

// The program's icon file, read as the device reads it: the tray gets each of its images, at its own size. The test
// runs again on a screen scaled by QT_SCALE_FACTOR, where Qt would hand out pictures scaled to the screen.
void StatusNotifierTest::trayReadsEverySizeOfAnIconFile()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(qApp->devicePixelRatio(), scale.isEmpty() ? 1.0 : scale.toDouble());
    Watcher watcher;
    watcher.appear();
    const QString path = QStringLiteral(ZORPLET_PROGRAM_DIR "/icons/char0001.ico");
    StatusNotifierItem item(QStringLiteral("Zorplet 2"), [] { return nullptr; }, {});
    item.setIcon(platform::qt::iconOf(platform::LoadPicture(path.toStdString())));
    QTRY_COMPARE(watcher.registered.size(), 1);

    // Panels at whole scales ask for twice their size: 44 px for 22, 64 px for 32.
    const QList<QImage> images = imagesOf(path);
    QList<int> sizes;
    for (const QImage& image : images)
        sizes << image.width();
    QCOMPARE(sizes, (QList<int>{16, 22, 24, 32, 44, 48, 64}));
    const auto pixmaps =
        qdbus_cast<platform::SniPixmaps>(itemProperty(itemService(watcher.registered), QStringLiteral("IconPixmap")));
    QCOMPARE(pixmaps.size(), images.size());
    for (int index = 0; index < images.size(); ++index)
        QVERIFY2(samePixels(imageOf(pixmaps[index]), images[index]),
                 qPrintable(QStringLiteral("picture %1 is %2 x %3, not the file's %4 x %4")
                                .arg(index)
                                .arg(pixmaps[index].width)
                                .arg(pixmaps[index].height)
                                .arg(images[index].width())));

    // The same pictures by name in the theme folder, each size in its own, and the largest beside them.
    const QDir theme(itemProperty(itemService(watcher.registered), QStringLiteral("IconThemePath")).toString());
    const QString name = itemProperty(itemService(watcher.registered), QStringLiteral("IconName")).toString();
    QVERIFY(theme.exists());
    QVERIFY(!name.isEmpty());
    QFile index(theme.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString indexText = QString::fromUtf8(index.readAll());
    for (const QImage& image : images) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(image.width());
        const QString file = theme.filePath(QStringLiteral("hicolor/%1/%2.png").arg(folder, name));
        QVERIFY2(samePixels(QImage(file), image), qPrintable(file));
        QVERIFY2(indexText.contains(QStringLiteral("[%1]\nSize=%2\n").arg(folder).arg(image.width())),
                 qPrintable(indexText));
    }
    // Each picture of twice another's size also as that one's at scale 2.
    QStringList scaled;
    for (const QImage& image : images) {
        const int half = image.width() / 2;
        if (!sizes.contains(half) || half * 2 != image.width())
            continue;
        const QString folder = QStringLiteral("%1x%1@2/apps").arg(half);
        scaled << folder;
        const QString file = theme.filePath(QStringLiteral("hicolor/%1/%2.png").arg(folder, name));
        QVERIFY2(samePixels(QImage(file), image), qPrintable(file));
        QVERIFY2(indexText.contains(QStringLiteral("[%1]\nSize=%2\nScale=2\n").arg(folder).arg(half)),
                 qPrintable(indexText));
    }
    QCOMPARE(scaled,
             (QStringList{QStringLiteral("16x16@2/apps"), QStringLiteral("22x22@2/apps"),
                          QStringLiteral("24x24@2/apps"), QStringLiteral("32x32@2/apps")}));
    const QStringList directories =
        indexText.section(QStringLiteral("Directories="), 1).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
    for (const QString& folder : scaled)
        QVERIFY2(directories.contains(folder), qPrintable(indexText));
    QVERIFY(samePixels(QImage(theme.filePath(name + QStringLiteral(".png"))), images.last()));
    watcher.vanish();
}

// A tray may keep an icon by its name: a name stands for the same pixels, the name of other pixels is another, and
// each stays in the folder while the item lives. A home-made icon of one picture gets its one size.
void StatusNotifierTest::iconNamesFollowTheirPixels()
{
    Watcher watcher;
    watcher.appear();
    QString folder;
    {
        StatusNotifierItem item(QStringLiteral("Zorplet 2"), [] { return nullptr; }, {});
        QTRY_COMPARE(watcher.registered.size(), 1);
        const QString service = itemService(watcher.registered);
        const auto nameNow = [&] { return itemProperty(service, QStringLiteral("IconName")).toString(); };
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(qRgba(0xff, 0, 0, 0xff));
        QImage blue = red;
        blue.setPixel(5, 7, qRgba(0, 0, 0xff, 0xff));
        item.setIcon(QIcon(QPixmap::fromImage(red)));
        const QString redName = nameNow();
        item.setIcon(QIcon(QPixmap::fromImage(blue)));
        const QString blueName = nameNow();
        item.setIcon(QIcon(QPixmap::fromImage(red)));
        QCOMPARE(nameNow(), redName);
        QVERIFY(blueName != redName);
        folder = itemProperty(service, QStringLiteral("IconThemePath")).toString();
        const QDir theme(folder);
        QVERIFY(samePixels(QImage(theme.filePath(QStringLiteral("hicolor/32x32/apps/%1.png").arg(redName))), red));
        QVERIFY(samePixels(QImage(theme.filePath(QStringLiteral("hicolor/32x32/apps/%1.png").arg(blueName))), blue));
        QCOMPARE(QDir(theme.filePath(QStringLiteral("hicolor"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("32x32")});
    }
    QVERIFY(!QDir(folder).exists());
    watcher.vanish();
}

// Where no folder can be made, the item names no icon and the tray takes the pictures.
void StatusNotifierTest::withoutAThemeFolderTheTrayHasThePictures()
{
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), temporary = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", "/proc/no-such-folder");
    qputenv("TMPDIR", "/proc");
    Watcher watcher;
    watcher.appear();
    StatusNotifierItem item(QStringLiteral("Zorplet 2"), [] { return nullptr; }, {});
    restore("XDG_RUNTIME_DIR", runtime);
    restore("TMPDIR", temporary);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(qRgba(0xff, 0, 0, 0xff));
    item.setIcon(QIcon(QPixmap::fromImage(red)));
    QTRY_COMPARE(watcher.registered.size(), 1);
    const QString service = itemService(watcher.registered);
    QCOMPARE(itemProperty(service, QStringLiteral("IconThemePath")).toString(), QString());
    QCOMPARE(itemProperty(service, QStringLiteral("IconName")).toString(), QString());
    QCOMPARE(qdbus_cast<platform::SniPixmaps>(itemProperty(service, QStringLiteral("IconPixmap"))).size(), 1);
    watcher.vanish();
}

void StatusNotifierTest::activations_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::newRow("Activate") << "Activate" << QSystemTrayIcon::Trigger;
    QTest::newRow("ContextMenu") << "ContextMenu" << QSystemTrayIcon::Context;
    QTest::newRow("SecondaryActivate") << "SecondaryActivate" << QSystemTrayIcon::MiddleClick;
}

void StatusNotifierTest::activations()
{
    QFETCH(QString, method);
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    Watcher watcher;
    watcher.appear();
    // Nothing of an activation may be turned away on the bus's side, with a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QList<QSystemTrayIcon::ActivationReason> activated;
    StatusNotifierItem item(
        QStringLiteral("Title"), [] { return nullptr; },
        [&](QSystemTrayIcon::ActivationReason heard) { activated << heard; });
    QTRY_COMPARE(watcher.registered.size(), 1);
    QDBusMessage call =
        QDBusMessage::createMethodCall(itemService(watcher.registered), QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.kde.StatusNotifierItem"), method);
    call << 10 << 20;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated[0], reason);
    watcher.vanish();
}

QTEST_MAIN(StatusNotifierTest)
#include "tst_status_notifier.moc"
