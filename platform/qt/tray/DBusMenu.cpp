// SPDX-License-Identifier: MIT
#include "platform/qt/tray/DBusMenu.h"

#include <QDBusMetaType>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace platform {

namespace {

// Parent before children: the position in the list is the item's number on the bus. A root holding
// A (with A1) and B gives root 0, A 1, A1 2, B 3, so an item added under A moves B to 4.
void addInOrder(MenuItem& item, std::vector<MenuItem*>& all)
{
    all.push_back(&item);
    for (MenuItem* child : item.items())
        addInOrder(*child, all);
}

// DBusMenu marks the access key with "_" where the caption has "&"; a literal "_" is doubled.
QString label(const QString& caption)
{
    // "&Save && set_up" becomes "_Save & set__up".
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // A lone "&" at the very end has no key after it; it fails this test and is copied as it
        // stands.
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            const QChar next = caption[++i];
            result += next == QLatin1Char('&') ? QStringLiteral("&") : QStringLiteral("_") + next;
        } else if (c == QLatin1Char('_')) {
            result += QStringLiteral("__");
        } else {
            result += c;
        }
    }
    return result;
}

// The properties among `names`, or all of them when `names` is empty.
QVariantMap only(const QVariantMap& properties, const QStringList& names)
{
    if (names.isEmpty())
        return properties;
    QVariantMap chosen;
    for (const QString& name : names)
        if (properties.contains(name))
            chosen.insert(name, properties.value(name));
    return chosen;
}

} // namespace

// Every item that can carry a mark carries a toggle, set or not: trays that draw a box for it (libdbusmenu's) keep
// the box once drawn, and so draw one on each of them alike; the others draw only the mark.
QVariantMap dbusMenuProperties(const MenuItem& item, bool isRoot, const QStringList& names)
{
    QVariantMap properties;
    if (isRoot) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (item.isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), label(QString::fromStdString(item.caption())));
        if (item.checkable() || item.checked() != False) {
            properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), item.checked() != False ? 1 : 0);
        }
        if (!item.items().empty())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    if (!isRoot && !item.visible())
        properties.insert(QStringLiteral("visible"), false);
    return only(properties, names);
}

DBusMenu::DBusMenu(std::function<MenuItem*()> root, QObject* parent)
    : QObject(parent)
    , root(std::move(root))
{
    registerDBusMenuTypes();
    // Qt can carry these types over the bus only once they are registered, which takes both
    // streaming operators at the end of the file.
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
    // The state at construction is what the first refresh compares with; root is therefore called
    // here already.
    told = read();
    toldRevision = MenuItem::revision();
}

std::vector<MenuItem*> DBusMenu::items() const
{
    std::vector<MenuItem*> all;
    if (MenuItem* top = root())
        addInOrder(*top, all);
    return all;
}

// The number is looked up in a fresh walk of the tree, so it means the item at that position now;
// null for a number outside the tree.
MenuItem* DBusMenu::item(int id) const
{
    const std::vector<MenuItem*> all = items();
    return id >= 0 && std::size_t(id) < all.size() ? all[std::size_t(id)] : nullptr;
}

// A copy by value, with children as numbers instead of pointers, so that an older reading can
// still be compared after its items are gone.
DBusMenu::Reading DBusMenu::read() const
{
    const std::vector<MenuItem*> all = items();
    std::map<const MenuItem*, int> numbers;
    // Numbered in a pass of its own, because children come after their parent and at() below needs
    // their entries.
    for (std::size_t id = 0; id < all.size(); ++id)
        numbers.emplace(all[id], int(id));
    Reading now;
    for (std::size_t id = 0; id < all.size(); ++id) {
        now.properties.push_back(dbusMenuProperties(*all[id], id == 0));
        QList<int> children;
        for (const MenuItem* child : all[id]->items())
            children << numbers.at(child);
        now.children.push_back(children);
    }
    return now;
}

// Properties go by item number; a tray reads the properties of items that are new to it by itself. The tree is read
// again only when an item has changed since the tray was last told.
void DBusMenu::refresh()
{
    if (MenuItem::revision() == toldRevision)
        return;
    toldRevision = MenuItem::revision();
    Reading now = read();
    QList<DBusMenuItemProperties> updated;
    QList<DBusMenuItemPropertyNames> removed;
    // Only numbers present in both readings are compared. With 5 items before and 6 now, 0 to 4
    // are; the sixth shows up as a change of children.
    for (std::size_t id = 0; id < std::min(now.properties.size(), told.properties.size()); ++id) {
        const QVariantMap& before = told.properties[id];
        const QVariantMap& after = now.properties[id];
        QVariantMap changed;
        // A key missing before yields an invalid value, so a property newly gained counts as
        // changed too.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                changed.insert(it.key(), it.value());
        QStringList gone;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!after.contains(it.key()))
                gone << it.key();
        if (!changed.isEmpty())
            updated << DBusMenuItemProperties{int(id), changed};
        if (!gone.isEmpty())
            removed << DBusMenuItemPropertyNames{int(id), gone};
    }
    // Compared before told is overwritten by the new reading.
    const bool restructured = now.children != told.children;
    told = std::move(now);
    if (!updated.isEmpty() || !removed.isEmpty())
        emit ItemsPropertiesUpdated(updated, removed);
    // The revision grows only when children changed, not for properties alone; parent 0 declares
    // the whole tree out of date.
    if (restructured)
        emit LayoutUpdated(++revision, 0);
}

DBusMenuLayout DBusMenu::layout(const Reading& now, int id, int depth, const QStringList& names, QList<int>& unread)
{
    DBusMenuLayout result{id, only(now.properties[std::size_t(id)], names), {}};
    const QList<int>& children = now.children[std::size_t(id)];
    if (depth == 0) {
        if (!children.isEmpty())
            unread << id;
        return result;
    }
    sent[id] = children;
    for (int child : children)
        result.children << layout(now, child, depth < 0 ? depth : depth - 1, names, unread);
    return result;
}

// Compares with told, so refresh has to run first. If children 1 and 2 were sent and told now has
// 1, 2 and 3, the answer is true, as it is for an item whose children were never sent.
bool DBusMenu::needsLayout(int id) const
{
    if (id < 0 || std::size_t(id) >= told.children.size())
        return false;
    const auto given = sent.find(id);
    return given == sent.end() || given->second != told.children[std::size_t(id)];
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, DBusMenuLayout& result)
{
    const Reading now = read();
    if (parentId < 0 || std::size_t(parentId) >= now.properties.size()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no menu item %1").arg(parentId));
        return 0;
    }
    QList<int> unread;
    result = layout(now, parentId, recursionDepth, propertyNames, unread);
    unread.removeAll(parentId);
    // A tray that reads a level at a time reads a submenu when it opens, and the items that come in then grow it while
    // it shows, past the screen's edge: once it has this answer, it is told of the submenus under it that it has not
    // read, and reads them ahead.
    if (!unread.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, unread] {
                for (int id : unread)
                    if (needsLayout(id))
                        emit LayoutUpdated(revision, id);
            },
            Qt::QueuedConnection);
    return revision;
}

QList<DBusMenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    QList<DBusMenuItemProperties> result;
    // Unknown numbers are left out, so the reply can be shorter than the request.
    for (int id : ids)
        if (const MenuItem* found = item(id))
            result << DBusMenuItemProperties{id, dbusMenuProperties(*found, id == 0, propertyNames)};
    return result;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    const MenuItem* found = item(id);
    const QVariantMap properties = found ? dbusMenuProperties(*found, id == 0, {name}) : QVariantMap();
    // An unknown item has an empty map here, and so ends in the same error as a property that the
    // item does not carry.
    if (!properties.contains(name)) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no property %1 of item %2").arg(name).arg(id));
        return {};
    }
    return QDBusVariant(properties.value(name));
}

// The handler runs after the call is answered, as a popup's runs after the menu closes: it may end the program or
// take the tray icon, and this menu with it, away.
bool DBusMenu::clicked(int id)
{
    const MenuItem* found = item(id);
    if (!found || id == 0)
        return false;
    // Queued on this object, so the call is dropped if the menu is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            // Looked up again, since the tree may have changed while the call was queued; the item
            // now at this number must still be one that can be clicked.
            MenuItem* chosen = item(id);
            if (chosen && chosen->visible() && !chosen->isSeparator() && chosen->items().empty() && chosen->Click) {
                // Click may delete this menu; the guard turns null then, and no member is touched
                // afterwards.
                const QPointer<DBusMenu> self(this);
                chosen->Click();
                if (self)
                    refresh();
            }
        },
        Qt::QueuedConnection);
    // True says that the item exists, not that it has a handler or that one ran.
    return true;
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (eventId == QLatin1String("clicked"))
        clicked(id);
}

QList<int> DBusMenu::EventGroup(const QList<DBusMenuEvent>& events)
{
    QList<int> idErrors;
    // Handlers are only queued here, so none of them can renumber the items between two events of
    // the group.
    for (const DBusMenuEvent& event : events) {
        if (!item(event.id))
            idErrors << event.id;
        else if (event.eventId == QLatin1String("clicked"))
            clicked(event.id);
    }
    return idErrors;
}

// The tray has been told of every property by now; it needs to read the layout again only where items came or went.
bool DBusMenu::AboutToShow(int id)
{
    refresh();
    return needsLayout(id);
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    // One refresh serves the whole group and brings told up to date for needsLayout.
    refresh();
    QList<int> updatesNeeded;
    for (int id : ids) {
        if (!item(id))
            idErrors << id;
        else if (needsLayout(id))
            updatesNeeded << id;
    }
    return updatesNeeded;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
    // The order of the fields is their order on the bus; the reading operator below must keep to
    // the same one.
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace platform
