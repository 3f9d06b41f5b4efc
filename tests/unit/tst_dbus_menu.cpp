// SPDX-License-Identifier: MIT
// The menu a StatusNotifier tray reads over DBusMenu: every call shows the tree as it is then, items keep their
// numbers, a click runs the item's handler once the call is over, and the tray hears of changes only when there are
// some: of changed and removed properties in ItemsPropertiesUpdated, of items come or gone in LayoutUpdated, and
// AboutToShow asks it to read an item's layout again only when the items under it changed since it last did.
#include "platform/qt/tray/DBusMenu.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using platform::DBusMenu;
using platform::DBusMenuItemProperties;
using platform::DBusMenuItemPropertyNames;
using platform::DBusMenuLayout;
using platform::MenuItem;

namespace {

// A root with a plain item, a separator, a checked item and a submenu of two items that can carry a mark, the first
// with it; and a spare item outside the tree.
struct Tree {
    // The handlers keep the address of this Tree and of its items, so a Tree must stay where it
    // was built for as long as its items can be clicked.
    Tree()
    {
        // The order here fixes the numbers the tests use. DBusMenu counts the root as 0 and goes
        // depth first: status 1, separator 2, sound 3, color 4, red 5, white 6.
        for (MenuItem* item : {&status, &separator, &sound, &color})
            root.addItem(*item);
        color.setItems({&red, &white});
        sound.setChecked(platform::True);
        red.setChecked(platform::True);
        for (MenuItem* item : {&sound, &red, &white})
            item->setCheckable(true);
        // Submenu and separator get a handler too, so that a click wrongly passed on to them would
        // show up in clicked.
        for (MenuItem* item : {&status, &separator, &sound, &color, &red, &white})
            item->Click = [this, item] { clicked.push_back(item); };
    }
    MenuItem root{"root", "Popup"};
    MenuItem status{"status", "&Show"};
    MenuItem separator{"separator", "-"};
    MenuItem sound{"sound", "&Sound"};
    MenuItem color{"color", "C&olor"};
    MenuItem red{"red", "&Red"};
    MenuItem white{"white", "&White"};
    // In no menu at the start, and so without a number until a test adds it.
    MenuItem spare{"spare", "&Black"};
    // The items whose handlers ran, in order; an item clicked twice is in it twice.
    std::vector<MenuItem*> clicked;
};

// "ID key=value ..." for each item in the tree's order, indented by level.
QStringList lines(const DBusMenuLayout& layout, int level = 0)
{
    QStringList fields{QString::number(layout.id)};
    // The properties are a map sorted by key, so a line has its keys in alphabetical order
    // whatever order they were set in. The expected texts rely on that.
    for (auto it = layout.properties.cbegin(); it != layout.properties.cend(); ++it)
        fields << it.key() + QLatin1Char('=') + it.value().toString();
    QStringList result{QString(level * 2, QLatin1Char(' ')) + fields.join(QLatin1Char(' '))};
    // Children follow their parent directly, two more spaces in, so a list of lines describes the
    // whole tree.
    for (const DBusMenuLayout& child : layout.children)
        result << lines(child, level + 1);
    return result;
}

// "ID key=value ..." for each item of an ItemsPropertiesUpdated.
QStringList updatedOf(const QList<DBusMenuItemProperties>& items)
{
    QStringList result;
    for (const DBusMenuItemProperties& item : items) {
        QStringList fields{QString::number(item.id)};
        for (auto it = item.properties.cbegin(); it != item.properties.cend(); ++it)
            fields << it.key() + QLatin1Char('=') + it.value().toString();
        result << fields.join(QLatin1Char(' '));
    }
    return result;
}

// "ID name ..." for each item whose properties an ItemsPropertiesUpdated removes.
QStringList removedOf(const QList<DBusMenuItemPropertyNames>& items)
{
    QStringList result;
    // The names stay in the order the signal has them, unlike the sorted keys above.
    for (const DBusMenuItemPropertyNames& item : items)
        result << (QStringList{QString::number(item.id)} + item.names).join(QLatin1Char(' '));
    return result;
}

using Change = std::function<void(Tree&)>;

// By default reads the whole tree: parent 0 is the root, depth -1 sets no limit and an empty list
// of names asks for all properties. It is a real GetLayout call, so the menu notes what it read as
// it would for a tray, which matters to the AboutToShow tests.
QStringList layoutOf(DBusMenu& menu, int parent = 0, int depth = -1, const QStringList& names = {})
{
    DBusMenuLayout layout;
    menu.GetLayout(parent, depth, names, layout);
    return lines(layout);
}

} // namespace

// Lets a std::function travel through a test table's column, which stores its values as variants.
Q_DECLARE_METATYPE(Change)

class DBusMenuTest : public QObject {
    Q_OBJECT

private slots:
    void layoutIsTheTreeAsItIsNow();
    void partsOfTheLayout();
    void labels_data();
    void labels();
    void clickRunsTheHandlerAfterTheCall_data();
    void clickRunsTheHandlerAfterTheCall();
    void handlerMayTakeTheMenuAway();
    void changesAreTold_data();
    void changesAreTold();
    void clickThatChangesTheTreeTellsAtOnce();
    void aboutToShowAsksOnlyWhereItemsChanged();
    void levelReaderHearsOfSubmenusAhead();
    void goneTreeGivesAnEmptyMenu();
};

void DBusMenuTest::layoutIsTheTreeAsItIsNow()
{
    Tree tree;
    // The menu gets a function that finds the root instead of a pointer, so it can ask anew;
    // goneTreeGivesAnEmptyMenu() depends on that.
    DBusMenu menu([&] { return &tree.root; });
    // Properties at their default are left out: a visible item has no "visible". The separator,
    // made from the caption "-", has a type and no label, and an item that can carry a mark shows
    // its toggle-state even when that is 0.
    const QStringList atStart{
        "0 children-display=submenu",
        "  1 label=_Show",
        "  2 type=separator",
        "  3 label=_Sound toggle-state=1 toggle-type=checkmark",
        "  4 children-display=submenu label=C_olor",
        "    5 label=_Red toggle-state=1 toggle-type=checkmark",
        "    6 label=_White toggle-state=0 toggle-type=checkmark",
    };
    QCOMPARE(layoutOf(menu), atStart);
    // No refresh() follows these changes. The second reading must show them all the same, with the
    // same number for each item.
    tree.status.setCaption("&Hide");
    tree.sound.setChecked(platform::False);
    tree.red.setChecked(platform::False);
    tree.white.setChecked(platform::True);
    tree.separator.setVisible(false);
    const QStringList changed{
        "0 children-display=submenu",
        "  1 label=_Hide",
        "  2 type=separator visible=false",
        "  3 label=_Sound toggle-state=0 toggle-type=checkmark",
        "  4 children-display=submenu label=C_olor",
        "    5 label=_Red toggle-state=0 toggle-type=checkmark",
        "    6 label=_White toggle-state=1 toggle-type=checkmark",
    };
    QCOMPARE(layoutOf(menu), changed);
}

void DBusMenuTest::partsOfTheLayout()
{
    Tree tree;
    DBusMenu menu([&] { return &tree.root; });
    QCOMPARE(
        layoutOf(menu, 4, -1),
        (QStringList{"4 children-display=submenu label=C_olor", "  5 label=_Red toggle-state=1 toggle-type=checkmark",
                     "  6 label=_White toggle-state=0 toggle-type=checkmark"}));
    // Depth 0 is the item by itself, yet it still says that it has a submenu, which is how a tray
    // knows there is more to read.
    QCOMPARE(layoutOf(menu, 0, 0), QStringList{"0 children-display=submenu"});
    // Depth 1 adds the direct children, and the list of names cuts the properties down to the
    // label.
    QCOMPARE(layoutOf(menu, 4, 1, {QStringLiteral("label")}),
             (QStringList{"4 label=C_olor", "  5 label=_Red", "  6 label=_White"}));
    const auto group = menu.GetGroupProperties({3, 6}, {QStringLiteral("toggle-state")});
    QCOMPARE(group.size(), 2);
    QCOMPARE(group[0].id, 3);
    QCOMPARE(group[0].properties, (QVariantMap{{QStringLiteral("toggle-state"), 1}}));
    QCOMPARE(group[1].id, 6);
    QCOMPARE(group[1].properties, (QVariantMap{{QStringLiteral("toggle-state"), 0}}));
    // A property the item does not have is left out of the answer, without an error: item 1
    // carries no mark.
    QCOMPARE(menu.GetGroupProperties({1}, {QStringLiteral("toggle-state")})[0].properties, QVariantMap());
    QCOMPARE(menu.GetProperty(1, QStringLiteral("label")).variant(), QVariant(QStringLiteral("_Show")));
}

// Captions mark the access key with "&", DBusMenu labels with "_". So a doubled "&" becomes a
// single plain one, and a real underscore is doubled to keep it from being read as a mark. An "&"
// at the end has no letter to mark and stays as it is.
void DBusMenuTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("access key") << "&Show"
                                << "_Show";
    QTest::newRow("inside") << "Blac&k and Red"
                            << "Blac_k and Red";
    QTest::newRow("none") << "Plain"
                          << "Plain";
    QTest::newRow("literal ampersand") << "Salt && Pepper"
                                       << "Salt & Pepper";
    QTest::newRow("literal underscore") << "snake_case"
                                        << "snake__case";
    QTest::newRow("trailing ampersand") << "End&"
                                        << "End&";
}

void DBusMenuTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(QString, label);
    const MenuItem item("item", caption.toStdString());
    // The properties come from a free function, so this needs neither a tree nor a menu.
    QCOMPARE(platform::dbusMenuProperties(item, false).value(QStringLiteral("label")).toString(), label);
}

// The tree's numbers end at 6, so 7 is an item that does not exist. An empty last column means
// that no handler may run.
void DBusMenuTest::clickRunsTheHandlerAfterTheCall_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("runs");
    QTest::newRow("item") << 1 << "clicked" << true << "status";
    QTest::newRow("submenu's item") << 6 << "clicked" << true << "white";
    QTest::newRow("hidden item") << 1 << "clicked" << false << "";
    QTest::newRow("separator") << 2 << "clicked" << true << "";
    QTest::newRow("submenu") << 4 << "clicked" << true << "";
    QTest::newRow("root") << 0 << "clicked" << true << "";
    QTest::newRow("no such item") << 7 << "clicked" << true << "";
    QTest::newRow("hovered") << 1 << "hovered" << true << "";
    QTest::newRow("opened") << 4 << "opened" << true << "";
}

void DBusMenuTest::clickRunsTheHandlerAfterTheCall()
{
    QFETCH(int, id);
    QFETCH(QString, event);
    QFETCH(bool, visible);
    QFETCH(QString, runs);
    Tree tree;
    tree.status.setVisible(visible);
    DBusMenu menu([&] { return &tree.root; });
    menu.Event(id, event, QDBusVariant(0), 0);
    // Nothing has run by the time Event returns: the handler waits for the event loop, so the tray
    // has its answer first, however long the handler takes.
    QVERIFY(tree.clicked.empty());
    QCoreApplication::processEvents();
    QStringList ran;
    for (const MenuItem* item : tree.clicked)
        ran << QString::fromStdString(item->name);
    QCOMPARE(ran.join(QLatin1Char(' ')), runs);

    // The same event once more as part of a group, next to one for item 99, which does not exist.
    // The numbers of unknown items come back as errors, in the order they were sent. A hidden item
    // or a separator is no error, although its click does nothing.
    tree.clicked.clear();
    const QList<int> errors =
        menu.EventGroup({{id, event, QDBusVariant(0), 0}, {99, QStringLiteral("clicked"), QDBusVariant(0), 0}});
    QCOMPARE(errors, id == 7 ? (QList<int>{7, 99}) : QList<int>{99});
    QCoreApplication::processEvents();
    QCOMPARE(int(tree.clicked.size()), runs.isEmpty() ? 0 : 1);
}

// The handler destroys the very menu that runs it, as it might when a click takes the tray icon
// away. After calling a handler the menu must not touch its own members without first making sure
// it still exists.
void DBusMenuTest::handlerMayTakeTheMenuAway()
{
    Tree tree;
    auto menu = std::make_unique<DBusMenu>([&] { return &tree.root; });
    tree.status.Click = [&] { menu.reset(); };
    menu->Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
    QCoreApplication::processEvents();
    QVERIFY(!menu);
}

void DBusMenuTest::changesAreTold_data()
{
    QTest::addColumn<Change>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("updated");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<bool>("layoutUpdated");
    // Does nothing: the "before" of the rows that start from the plain tree, and the "change" of
    // the row where nothing may be told.
    const Change none = [](Tree&) {};
    QTest::newRow("nothing") << none << none << QStringList() << QStringList() << false;
    QTest::newRow("caption") << none << Change([](Tree& tree) { tree.status.setCaption("&Hide"); })
                             << QStringList{"1 label=_Hide"} << QStringList() << false;
    QTest::newRow("mark set") << none << Change([](Tree& tree) { tree.white.setChecked(platform::True); })
                              << QStringList{"6 toggle-state=1"} << QStringList() << false;
    QTest::newRow("mark cleared") << none << Change([](Tree& tree) { tree.sound.setChecked(platform::False); })
                                  << QStringList{"3 toggle-state=0"} << QStringList() << false;
    QTest::newRow("mark moved") << none << Change([](Tree& tree) {
        tree.red.setChecked(platform::False);
        tree.white.setChecked(platform::True);
    }) << QStringList{"5 toggle-state=0", "6 toggle-state=1"}
                                << QStringList() << false;
    // An item not made checkable shows its mark once it is set, so it gains both toggle properties
    // at once.
    QTest::newRow("mark set where none can be")
        << none << Change([](Tree& tree) { tree.status.setChecked(platform::True); })
        << QStringList{"1 toggle-state=1 toggle-type=checkmark"} << QStringList() << false;
    // The reverse: both properties go away, so they are told as removed and not as a toggle-state
    // of 0. An item that is checkable, like sound above, keeps them and reports 0.
    QTest::newRow("mark cleared where none can be")
        << Change([](Tree& tree) { tree.status.setChecked(platform::True); })
        << Change([](Tree& tree) { tree.status.setChecked(platform::False); }) << QStringList()
        << QStringList{"1 toggle-state toggle-type"} << false;
    QTest::newRow("hidden") << none << Change([](Tree& tree) { tree.separator.setVisible(false); })
                            << QStringList{"2 visible=false"} << QStringList() << false;
    // Being visible is the default and is left out, so showing an item again removes the property
    // instead of setting it to true.
    QTest::newRow("shown again") << Change([](Tree& tree) { tree.white.setVisible(false); })
                                 << Change([](Tree& tree) { tree.white.setVisible(true); }) << QStringList()
                                 << QStringList{"6 visible"} << false;
    QTest::newRow("caption and mark") << none << Change([](Tree& tree) {
        tree.status.setCaption("&Hide");
        tree.sound.setChecked(platform::False);
    }) << QStringList{"1 label=_Hide", "3 toggle-state=0"}
                                      << QStringList() << false;
    // The new item is told of through the layout alone. Its properties are not announced, as the
    // tray gets them when it reads the layout again.
    QTest::newRow("item added") << none << Change([](Tree& tree) { tree.color.addItem(tree.spare); }) << QStringList()
                                << QStringList() << true;
    // Both signals are due here: one for the caption of an item that was there before, the other
    // for the new item.
    QTest::newRow("item added, caption changed") << none << Change([](Tree& tree) {
        tree.color.addItem(tree.spare);
        tree.sound.setCaption("&Quiet");
    }) << QStringList{"3 label=_Quiet"} << QStringList()
                                                 << true;
}

void DBusMenuTest::changesAreTold()
{
    QFETCH(Change, before);
    QFETCH(Change, change);
    QFETCH(QStringList, updated);
    QFETCH(QStringList, removed);
    QFETCH(bool, layoutUpdated);
    Tree tree;
    // Runs before the menu exists, so its effect belongs to the state the menu starts from and
    // must not be told as a change.
    before(tree);
    DBusMenu menu([&] { return &tree.root; });
    QSignalSpy properties(&menu, &DBusMenu::ItemsPropertiesUpdated);
    QSignalSpy layouts(&menu, &DBusMenu::LayoutUpdated);
    DBusMenuLayout layout;
    // The first reading gives the menu something to compare with, and gives the test the revision
    // from which it counts.
    const uint first = menu.GetLayout(0, -1, {}, layout);

    change(tree);
    menu.refresh();
    // The second refresh() finds nothing new. The counts below would be 2 if the menu did not
    // remember what it has already told.
    menu.refresh();

    // Changed and removed properties share one signal, so a row with either of them expects
    // exactly one.
    QCOMPARE(properties.size(), updated.isEmpty() && removed.isEmpty() ? 0 : 1);
    if (!properties.isEmpty()) {
        QCOMPARE(updatedOf(properties[0][0].value<QList<DBusMenuItemProperties>>()), updated);
        QCOMPARE(removedOf(properties[0][1].value<QList<DBusMenuItemPropertyNames>>()), removed);
    }
    QCOMPARE(layouts.size(), layoutUpdated ? 1 : 0);
    if (layoutUpdated) {
        // A new layout raises the revision by one and names the root, 0, as the part to read
        // again, even though the item came into submenu 4.
        QCOMPARE(layouts[0][0].toUInt(), first + 1);
        QCOMPARE(layouts[0][1].toInt(), 0);
    }
    // Changed properties leave the revision as it was, and so does reading the layout again.
    QCOMPARE(menu.GetLayout(0, -1, {}, layout), first + (layoutUpdated ? 1 : 0));
}

// No refresh() is called here: the menu itself has to look for changes after running the handler,
// within the same pass of the event loop.
void DBusMenuTest::clickThatChangesTheTreeTellsAtOnce()
{
    Tree tree;
    DBusMenu menu([&] { return &tree.root; });
    QSignalSpy properties(&menu, &DBusMenu::ItemsPropertiesUpdated);
    tree.sound.Click = [&] { tree.sound.setChecked(platform::False); };
    menu.Event(3, QStringLiteral("clicked"), QDBusVariant(0), 0);
    QCOMPARE(properties.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(properties.size(), 1);
    QCOMPARE(updatedOf(properties[0][0].value<QList<DBusMenuItemProperties>>()), QStringList{"3 toggle-state=0"});
}

void DBusMenuTest::aboutToShowAsksOnlyWhereItemsChanged()
{
    Tree tree;
    DBusMenu menu([&] { return &tree.root; });
    QSignalSpy properties(&menu, &DBusMenu::ItemsPropertiesUpdated);
    QSignalSpy layouts(&menu, &DBusMenu::LayoutUpdated);
    // Not read yet.
    QVERIFY(menu.AboutToShow(4));
    DBusMenuLayout layout;
    // A reading that asks for two properties only still counts, as it brings the tray the items;
    // the answers below are then false.
    menu.GetLayout(0, -1, {QStringLiteral("type"), QStringLiteral("children-display")}, layout);
    QVERIFY(!menu.AboutToShow(0));
    QVERIFY(!menu.AboutToShow(4));
    QVERIFY(!menu.AboutToShow(4));

    // Properties are told with the signal, so the submenu is as the tray has it.
    tree.red.setChecked(platform::False);
    tree.white.setChecked(platform::True);
    tree.white.setCaption("W&hite");
    // AboutToShow looks for changes itself: it sends the new properties, all in one signal, and
    // then has no reason to ask for a new reading.
    QVERIFY(!menu.AboutToShow(4));
    QCOMPARE(properties.size(), 1);
    QCOMPARE(updatedOf(properties[0][0].value<QList<DBusMenuItemProperties>>()),
             (QStringList{"5 toggle-state=0", "6 label=W_hite toggle-state=1"}));

    // An item comes into the submenu: it is read again, and only it.
    tree.color.addItem(tree.spare);
    // The answer stays true until the tray has read the submenu, so asking twice gives the same
    // answer, while LayoutUpdated goes out once. The root's own items are the same as before,
    // hence false for 0.
    QVERIFY(menu.AboutToShow(4));
    QCOMPARE(layouts.size(), 1);
    QVERIFY(menu.AboutToShow(4));
    QVERIFY(!menu.AboutToShow(0));
    QList<int> errors;
    // The group returns just the numbers that need reading, here 4 and not 0, and reports the
    // unknown 42 as an error.
    QCOMPARE(menu.AboutToShowGroup({0, 4, 42}, errors), QList<int>{4});
    QCOMPARE(errors, QList<int>{42});
    // A reading that stops above the submenu leaves it unread.
    menu.GetLayout(0, 1, {}, layout);
    QVERIFY(menu.AboutToShow(4));
    // Reading the submenu directly is enough; the root need not be read again.
    menu.GetLayout(4, -1, {}, layout);
    QVERIFY(!menu.AboutToShow(4));
    QCOMPARE(menu.AboutToShowGroup({0, 4}, errors), QList<int>());
    QCOMPARE(layouts.size(), 1);
    // For a single unknown item the answer is a plain false, as this call has no list of errors to
    // put it in.
    QVERIFY(!menu.AboutToShow(42));
}

// A tray that reads one level at a time (Plasma's, lxqt-panel's) hears of the submenu it has not read once it has
// the answer, reads it, and then has its items before it first opens: AboutToShow asks nothing more. A tray that
// reads the whole tree (libdbusmenu's, GNOME's) hears nothing.
void DBusMenuTest::levelReaderHearsOfSubmenusAhead()
{
    Tree tree;
    DBusMenu menu([&] { return &tree.root; });
    QSignalSpy layouts(&menu, &DBusMenu::LayoutUpdated);
    DBusMenuLayout layout;
    const uint revision = menu.GetLayout(0, 1, {}, layout);
    // The root and its four items; red and white are a level further down and left out.
    QCOMPARE(lines(layout).size(), 5);
    // The signal waits for the event loop, so the tray does not hear of submenu 4 before it has
    // the answer that contains it.
    QCOMPARE(layouts.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(layouts.size(), 1);
    // The revision is the one just read, since the tree has not changed: the signal merely names 4
    // as a part still to be read.
    QCOMPARE(layouts[0][0].toUInt(), revision);
    QCOMPARE(layouts[0][1].toInt(), 4);
    QCOMPARE(
        layoutOf(menu, 4, 1),
        (QStringList{"4 children-display=submenu label=C_olor", "  5 label=_Red toggle-state=1 toggle-type=checkmark",
                     "  6 label=_White toggle-state=0 toggle-type=checkmark"}));
    // Reading level 4 in answer to that signal settles it before the submenu opens.
    QVERIFY(!menu.AboutToShow(4));
    // Read again, the root tells of nothing the tray lacks.
    menu.GetLayout(0, 1, {}, layout);
    QCoreApplication::processEvents();
    QCOMPARE(layouts.size(), 1);
    // Where the submenu's items change, the tray hears of it as before, once.
    tree.color.addItem(tree.spare);
    menu.refresh();
    QCOMPARE(layouts.size(), 2);
    // The change itself is told for the root, as in changesAreTold(). After the tray reads the
    // root's level again, a signal of its own follows for submenu 4, whose items the tray no
    // longer has right.
    QCOMPARE(layouts[1][1].toInt(), 0);
    menu.GetLayout(0, 1, {}, layout);
    QCoreApplication::processEvents();
    QCOMPARE(layouts.size(), 3);
    QCOMPARE(layouts[2][1].toInt(), 4);

    // A second tree and menu, so that the readings above do not count for this one.
    Tree whole;
    DBusMenu wholeMenu([&] { return &whole.root; });
    QSignalSpy wholeLayouts(&wholeMenu, &DBusMenu::LayoutUpdated);
    wholeMenu.GetLayout(0, -1, {}, layout);
    QCoreApplication::processEvents();
    QCOMPARE(wholeLayouts.size(), 0);
    QVERIFY(!wholeMenu.AboutToShow(4));
}

// The root's function returns null once the tree is gone, and from then on the menu must treat
// every number as unknown, the root's 0 included.
void DBusMenuTest::goneTreeGivesAnEmptyMenu()
{
    auto tree = std::make_unique<Tree>();
    DBusMenu menu([&]() -> MenuItem* { return tree ? &tree->root : nullptr; });
    // The click is accepted while the tree exists, but its handler is due only after the tree is
    // gone. The item must be looked up again at that point; a pointer kept from the call would
    // refer to a destroyed item.
    menu.Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
    tree.reset();
    QCoreApplication::processEvents();
    QVERIFY(!menu.AboutToShow(0));
    QCOMPARE(menu.GetGroupProperties({0, 1}, {}).size(), 0);
}

QTEST_MAIN(DBusMenuTest)
#include "tst_dbus_menu.moc"
