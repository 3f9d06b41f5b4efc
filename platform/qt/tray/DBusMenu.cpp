// SPDX-License-Identifier: MIT
#include "platform/qt/tray/DBusMenu.h"

#include <QDBusMetaType>
#include <QMetaObject>
#include <QPointer>

namespace platform {

namespace {

void addInOrder(MenuItem& item, std::vector<MenuItem*>& all)
{
    all.push_back(&item);
    for (MenuItem* child : item.items)
        addInOrder(*child, all);
}

// DBusMenu marks the access key with "_" where the caption has "&"; a literal "_" is doubled.
QString label(const QString& caption)
{
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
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

} // namespace

// Only checked items carry a check mark, so unchecked ones show no empty box, as in the popup.
QVariantMap dbusMenuProperties(const MenuItem& item, bool isRoot, const QStringList& names)
{
    QVariantMap properties;
    if (isRoot) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (item.isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), label(QString::fromStdString(item.caption)));
        if (item.checked() != 0) {
            properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), 1);
        }
        if (!item.items.empty())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    if (!isRoot && !item.visible)
        properties.insert(QStringLiteral("visible"), false);
    if (names.isEmpty())
        return properties;
    QVariantMap chosen;
    for (const QString& name : names)
        if (properties.contains(name))
            chosen.insert(name, properties.value(name));
    return chosen;
}

DBusMenu::DBusMenu(std::function<MenuItem*()> root, QObject* parent)
    : QObject(parent)
    , root(std::move(root))
{
    registerDBusMenuTypes();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
    shown = snapshot();
}

std::vector<MenuItem*> DBusMenu::items() const
{
    std::vector<MenuItem*> all;
    if (MenuItem* top = root())
        addInOrder(*top, all);
    return all;
}

MenuItem* DBusMenu::item(int id) const
{
    const std::vector<MenuItem*> all = items();
    return id >= 0 && std::size_t(id) < all.size() ? all[std::size_t(id)] : nullptr;
}

QStringList DBusMenu::snapshot() const
{
    QStringList lines;
    const std::vector<MenuItem*> all = items();
    for (std::size_t id = 0; id < all.size(); ++id) {
        const QVariantMap properties = dbusMenuProperties(*all[id], id == 0);
        for (auto it = properties.begin(); it != properties.end(); ++it)
            lines << QStringLiteral("%1 %2 %3").arg(id).arg(it.key(), it.value().toString());
    }
    return lines;
}

void DBusMenu::refresh()
{
    QStringList now = snapshot();
    if (now == shown)
        return;
    shown = std::move(now);
    emit LayoutUpdated(++revision, 0);
}

DBusMenuLayout DBusMenu::layout(const std::vector<MenuItem*>& all, int id, int depth, const QStringList& names) const
{
    const MenuItem& parent = *all[std::size_t(id)];
    DBusMenuLayout result{id, dbusMenuProperties(parent, id == 0, names), {}};
    if (depth == 0)
        return result;
    for (const MenuItem* child : parent.items) {
        const auto found = std::find(all.begin(), all.end(), child);
        result.children << layout(all, int(found - all.begin()), depth < 0 ? depth : depth - 1, names);
    }
    return result;
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, DBusMenuLayout& result)
{
    const std::vector<MenuItem*> all = items();
    if (parentId < 0 || std::size_t(parentId) >= all.size()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no menu item %1").arg(parentId));
        return 0;
    }
    result = layout(all, parentId, recursionDepth, propertyNames);
    return revision;
}

QList<DBusMenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    QList<DBusMenuItemProperties> result;
    for (int id : ids)
        if (const MenuItem* found = item(id))
            result << DBusMenuItemProperties{id, dbusMenuProperties(*found, id == 0, propertyNames)};
    return result;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    const MenuItem* found = item(id);
    const QVariantMap properties = found ? dbusMenuProperties(*found, id == 0, {name}) : QVariantMap();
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
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            MenuItem* chosen = item(id);
            if (chosen && chosen->visible && !chosen->isSeparator() && chosen->items.empty() && chosen->Click) {
                const QPointer<DBusMenu> self(this);
                chosen->Click();
                if (self)
                    refresh();
            }
        },
        Qt::QueuedConnection);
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
    for (const DBusMenuEvent& event : events) {
        if (!item(event.id))
            idErrors << event.id;
        else if (event.eventId == QLatin1String("clicked"))
            clicked(event.id);
    }
    return idErrors;
}

// Every call reads the tree afresh, so the tray is told to read the layout again before each showing.
bool DBusMenu::AboutToShow(int id)
{
    refresh();
    return item(id) != nullptr;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    refresh();
    QList<int> updatesNeeded;
    for (int id : ids)
        (item(id) ? updatesNeeded : idErrors) << id;
    return updatesNeeded;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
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
