// SPDX-License-Identifier: MIT
#include "platform/qt/tray/StatusNotifierItem.h"

#include "platform/qt/tray/DBusMenu.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <utility>

namespace platform {

namespace {

// Puts one tray icon on the session bus for a StatusNotifier tray and passes what the user does
// there to a callback. The constructor exports the item and its menu on a private connection, then
// announces that connection to the watcher, and does so again whenever a watcher appears. Setters
// store the new state and emit a signal without the value; the tray then reads the properties,
// which are built from that state. The last two icons are kept converted, so switching between
// them costs no new conversion.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

// The picture in ARGB32.
SniPixmap pixmapOf(const QImage& image)
{
    // Four bytes a pixel, so a 16 by 16 image takes 1024 bytes. The image has to be in ARGB32
    // already, as setIcon() makes it, because the loop reads each pixel as one 32-bit value.
    SniPixmap pixmap{image.width(), image.height(), QByteArray(qsizetype(image.width()) * image.height() * 4, 0)};
    auto* out = reinterpret_cast<quint32*>(pixmap.argb.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        // A pixel 0xAARRGGBB goes out as the bytes AA, RR, GG, BB, whatever the byte order of the
        // machine.
        for (int x = 0; x < image.width(); ++x)
            *out++ = qToBigEndian(line[x]);
    }
    return pixmap;
}

} // namespace

// Each item needs its own connection because the object paths are fixed, and a path on one
// connection holds only one object. The item's address in the connection's name keeps the names of
// living items apart.
StatusNotifierItem::StatusNotifierItem(const QString& title, std::function<MenuItem*()> menuTree, Activated activated,
                                       QObject* parent)
    : QObject(parent)
    , onActivated(std::move(activated))
    , connectionName(QStringLiteral("status notifier item %1").arg(quintptr(this)))
    , connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    , itemTitle(title)
    , menu(new DBusMenu(std::move(menuTree), this))
{
    // The types have to be known to Qt's D-Bus before the tray reads a property that uses them.
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
    connection.registerObject(ItemPath, this,
                              QDBusConnection::ExportAllProperties | QDBusConnection::ExportScriptableContents);
    connection.registerObject(MenuPath, menu, QDBusConnection::ExportAllContents);
    // The watch is set before the first registration, so a watcher that starts in between is not
    // missed. Both objects are exported by then, so a tray that answers at once finds them.
    auto* watcher =
        new QDBusServiceWatcher(WatcherService, connection, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { registerWithWatcher(); });
    registerWithWatcher();
}

// The paths are withdrawn while the item is still whole; the menu, a child object, is deleted
// later by QObject's destructor. Disconnecting by name drops Qt's own reference, and the
// connection closes once the `connection` member is gone too.
StatusNotifierItem::~StatusNotifierItem()
{
    connection.unregisterObject(MenuPath);
    connection.unregisterObject(ItemPath);
    QDBusConnection::disconnectFromBus(connectionName);
}

bool StatusNotifierItem::watcherPresent()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // This asks the bus and waits for the answer. A failed reply counts as false.
    return bus.isConnected() && bus.interface()->isServiceRegistered(WatcherService).value();
}

// Without a watcher the call fails, unheard: the watcher's arrival brings the next one.
void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(WatcherService, QStringLiteral("/StatusNotifierWatcher"),
                                                       WatcherService, QStringLiteral("RegisterStatusNotifierItem"));
    // The item is announced by the connection's unique bus name, so it needs to claim no name of
    // its own.
    call << connection.baseService();
    connection.call(call, QDBus::NoBlock);
}

// Each size of the icon once, in its own pixels, whatever the screen's scale: the tray picks the size it draws. An
// icon shown last but one is taken as it was made (the same QIcon keeps its cache key).
void StatusNotifierItem::setIcon(const QIcon& picture)
{
    const qint64 key = picture.cacheKey();
    // With A shown and B before it, setting A again changes nothing here, setting B swaps the two,
    // and setting C leaves C and A and drops B. An entry without images never matches, so an icon
    // that offers no sizes is made anew each time.
    if (shown[1].key == key && !shown[1].images.isEmpty()) {
        std::swap(shown[0], shown[1]);
    } else if (shown[0].key != key || shown[0].images.isEmpty()) {
        ShownIcon made{key, {}, {}};
        QList<QSize> sizes;
        for (const QSize& size : picture.availableSizes()) {
            if (sizes.contains(size))
                continue;
            sizes << size;
            made.images << picture.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        made.nameInTheme = theme.nameOf(made.images);
        // The inner exchange puts the new icon in front and hands back the former one, which takes
        // the second place.
        shown[1] = std::exchange(shown[0], std::move(made));
    }
    emit NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text)
{
    tip = text;
    emit NewToolTip();
}

void StatusNotifierItem::refreshMenu() { menu->refresh(); }

QString StatusNotifierItem::id() const { return QCoreApplication::applicationName(); }

SniPixmaps StatusNotifierItem::iconPixmap() const
{
    SniPixmaps pixmaps;
    for (const QImage& image : shown[0].images)
        pixmaps << pixmapOf(image);
    return pixmaps;
}

// The tip goes in the title field; the icon name, pictures and description stay empty.
SniToolTip StatusNotifierItem::toolTip() const { return {QString(), {}, tip, QString()}; }

QDBusObjectPath StatusNotifierItem::menuPath() const { return QDBusObjectPath(MenuPath); }

// The three click calls ignore the position and use the reasons of Qt's own tray icons, so the
// callback can treat both kinds of icon alike.
void StatusNotifierItem::Activate(int, int) { onActivated(QSystemTrayIcon::Trigger); }

void StatusNotifierItem::SecondaryActivate(int, int) { onActivated(QSystemTrayIcon::MiddleClick); }

void StatusNotifierItem::ContextMenu(int, int) { onActivated(QSystemTrayIcon::Context); }

// Scrolling is accepted and does nothing.
void StatusNotifierItem::Scroll(int, const QString&) { }

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

// The order has to match (sa(iiay)ss); the pictures go through the SniPixmap operator one by one.
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.description;
    argument.endStructure();
    return argument;
}

} // namespace platform
