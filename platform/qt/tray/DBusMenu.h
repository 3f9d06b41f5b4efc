// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MenuItem.h"
#include "platform/qt/tray/DBusMenuTypes.h"

#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace platform {

// One event of an EventGroup call, (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

// A menu tree offered over D-Bus as com.canonical.dbusmenu, for trays that draw an icon's menu themselves. Every
// call reads the tree as it is at that moment: captions, check marks, visibility and the submenu; a click runs the
// item's Click handler once the call is answered. Items are numbered in the tree's order, the root being 0.
// The tray is told of each change in the way trays take it: changed and removed properties (captions, marks,
// visibility) with ItemsPropertiesUpdated, and items come or gone with LayoutUpdated. Some trays rebuild an item
// whenever AboutToShow asks for it, which closes the submenu being opened, so it asks only where the items under
// it changed since the tray last read them. A tray that reads a level at a time is told of each submenu it has not
// read (LayoutUpdated of that item), so that it has the submenu's items before the submenu first opens.
class DBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // `root` gives the tree at each call, or none once it is gone.
    explicit DBusMenu(std::function<MenuItem*()> root, QObject* parent = nullptr);

    // Tells the tray what has changed in the tree since it was last told; nothing to do where no item has changed.
    void refresh();

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   platform::DBusMenuLayout& layout);
    QList<platform::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<platform::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);
    void ItemsPropertiesUpdated(const QList<platform::DBusMenuItemProperties>& updatedProps,
                                const QList<platform::DBusMenuItemPropertyNames>& removedProps);

private:
    // The tree as the tray sees it: each item's properties and the numbers of its children, by item number.
    struct Reading {
        std::vector<QVariantMap> properties;
        std::vector<QList<int>> children;
    };

    std::vector<MenuItem*> items() const;
    MenuItem* item(int id) const;
    Reading read() const;
    // The layout of the item `depth` levels down (all of them where it is negative); the items at the last level
    // that have items under them go to `unread`.
    DBusMenuLayout layout(const Reading& now, int id, int depth, const QStringList& names, QList<int>& unread);
    bool needsLayout(int id) const;
    bool clicked(int id);

    std::function<MenuItem*()> root;
    uint revision = 1;
    Reading told;
    // MenuItem::revision() when the tray was last told.
    std::uint64_t toldRevision = 0;
    // The children of each item as GetLayout last gave them.
    std::map<int, QList<int>> sent;
};

// The properties DBusMenu gives the item, as this menu offers it (all of them when `names` is empty).
QVariantMap dbusMenuProperties(const MenuItem& item, bool isRoot, const QStringList& names = {});

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

} // namespace platform

Q_DECLARE_METATYPE(platform::DBusMenuEvent)
