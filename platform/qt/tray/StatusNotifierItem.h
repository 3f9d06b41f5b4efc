// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MenuItem.h"
#include "platform/qt/tray/TrayIconTheme.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSystemTrayIcon>

#include <array>
#include <functional>

namespace platform {

class DBusMenu;

// One picture of an icon, (iiay): width, height and ARGB pixels in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using SniPixmaps = QList<SniPixmap>;

// (sa(iiay)ss): icon name, pictures, title and description.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString description;
};

// A tray icon on a StatusNotifier tray: the item org.kde.StatusNotifierItem at /StatusNotifierItem of a session
// bus connection of its own, with its menu at /MenuBar over DBusMenu. The icon goes both as pictures (IconPixmap)
// and by its name in a theme folder of the item's own, for trays that draw only the largest of the pictures. It
// registers with the StatusNotifierWatcher whenever one appears, so a tray that starts later, or again, shows it. What
// the user does to the icon goes to a callback, not a signal: the bus relays every signal of the object, and this one
// has no D-Bus type.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(platform::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(platform::SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(platform::SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(platform::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(QString IconAccessibleDesc READ accessibleDescription)
    Q_PROPERTY(QString AttentionAccessibleDesc READ accessibleDescription)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menuPath)

public:
    using Activated = std::function<void(QSystemTrayIcon::ActivationReason)>;

    // `menu` gives the menu tree at each call, or none once it is gone; `activated` hears what the user did to
    // the icon, as Qt's tray icons tell it.
    StatusNotifierItem(const QString& title, std::function<MenuItem*()> menu, Activated activated,
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a StatusNotifierWatcher is on the session bus right now.
    static bool watcherPresent();

    void setIcon(const QIcon& icon);
    void setToolTip(const QString& tip);
    // Tells the tray when the menu's items have changed.
    void refreshMenu();

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const { return itemTitle; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    QString iconName() const { return shown[0].nameInTheme; }
    QString iconThemePath() const { return theme.path(); }
    SniPixmaps iconPixmap() const;
    SniPixmaps noPixmaps() const { return {}; }
    SniToolTip toolTip() const;
    // What the icon shows, told to screen readers: the tip.
    QString accessibleDescription() const { return tip; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menuPath() const;

    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);

private:
    void registerWithWatcher();

    Activated onActivated;
    QString connectionName;
    QDBusConnection connection;
    QString itemTitle;
    // An icon as the item hands it out: its pictures in ARGB32, each size once, and its name in the theme folder.
    struct ShownIcon {
        qint64 key = 0;
        QList<QImage> images;
        QString nameInTheme;
    };
    // The icon shown now, then the one before it: the heartbeat alternates between two icons, which are made once.
    std::array<ShownIcon, 2> shown;
    TrayIconTheme theme;
    QString tip;
    DBusMenu* menu;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip);

} // namespace platform

Q_DECLARE_METATYPE(platform::SniPixmap)
Q_DECLARE_METATYPE(platform::SniToolTip)
