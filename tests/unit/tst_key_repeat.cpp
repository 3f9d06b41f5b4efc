// SPDX-License-Identifier: MIT
// A held key's repeats must not look like presses and releases, however late the press of a
// repeat pair arrives; real releases must arrive, and in their order among other keys.
#include "platform/KeyRepeatFilter.h"
#include "platform/qt/window/KeyEvents.h"

#include <QtTest>

namespace {

// The filter with a clock of the test's own: the filter asks for its wait, and the test says when it runs out.
// Everything the filter does is written down in order.
struct FilterRig {
    QStringList seen;
    bool waiting = false;
    platform::KeyRepeatFilter filter{[this](int key, int) { seen << QStringLiteral("down %1").arg(key); },
                                     [this](int key, int) { seen << QStringLiteral("up %1").arg(key); },
                                     [this](int milliseconds) {
                                         waiting = milliseconds > 0;
                                         seen << (waiting ? QStringLiteral("wait %1").arg(milliseconds)
                                                          : QStringLiteral("cancel"));
                                     }};

    // Runs events written as "P37@100" (press of key 37 at time stamp 100), "R37@760" (its release), "r37@760" (a
    // release the window system marked as a repeat), "E" (the wait runs out) and "F" (other input comes first).
    void run(const QString& script)
    {
        for (const QString& event : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (event == QLatin1String("E")) {
                seen << QStringLiteral("elapsed");
                if (std::exchange(waiting, false))
                    filter.flush();
                continue;
            }
            if (event == QLatin1String("F")) {
                filter.flush();
                continue;
            }
            const QStringList parts = event.mid(1).split(QLatin1Char('@'));
            const platform::KeyRepeatFilter::Key key{parts[0].toInt(), 0, parts[1].toULongLong(),
                                                     event[0] == QLatin1Char('r')};
            if (event[0] == QLatin1Char('P'))
                filter.pressed(key);
            else
                filter.released(key);
        }
    }
};

// The returned pointer is a temporary in the calls below, so the event lives just until that
// statement ends. The timestamp has to be set afterwards because the constructor used here does
// not take one, and the tests tell a repeat from a real press by it.
std::unique_ptr<QKeyEvent> keyEvent(QEvent::Type type, int code, quint64 timestamp, bool repeat = false)
{
    auto made = std::make_unique<QKeyEvent>(type, code, Qt::NoModifier, QString(), repeat);
    made->setTimestamp(timestamp);
    return made;
}

} // namespace

class KeyRepeatTest : public QObject {
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void qtEventsPassTheFilterOnItsOwnTimer();
};

void KeyRepeatTest::events_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("seen");
    QTest::newRow("a repeat pair is only a press") << "P37@100 R37@760 P37@760 R37@800 P37@800 E"
                                                   << "down 37|wait 30|cancel|down 37|wait 30|cancel|down 37|elapsed";
    QTest::newRow("a marked repeat release is dropped") << "P40@10 r40@10 E"
                                                        << "down 40|elapsed";
    QTest::newRow("a real release arrives once the wait runs out") << "P39@10 R39@90 E"
                                                                   << "down 39|wait 30|elapsed|cancel|up 39";
    QTest::newRow("a press after the wait ran out is a press of its own")
        << "P37@100 R37@760 E P37@760"
        << "down 37|wait 30|elapsed|cancel|up 37|down 37";
    QTest::newRow("another key lets a held release through first") << "R37@50 P39@50"
                                                                   << "wait 30|cancel|up 37|down 39";
    QTest::newRow("other input lets a held release through first") << "R39@70 F E"
                                                                   << "wait 30|cancel|up 39|elapsed";
    QTest::newRow("a quick real press after a release is both") << "R37@200 P37@205"
                                                                << "wait 30|cancel|up 37|down 37";
    QTest::newRow("a second release lets the first through") << "R37@50 R39@60 E"
                                                             << "wait 30|cancel|up 37|wait 30|elapsed|cancel|up 39";
}

void KeyRepeatTest::events()
{
    QFETCH(QString, script);
    QFETCH(QString, seen);
    FilterRig rig;
    rig.run(script);
    QCOMPARE(rig.seen.join(QLatin1Char('|')), seen);
    QVERIFY(!rig.waiting);
}

// Qt's events, their repeat marks included, reach the filter, whose wait runs on a timer of the Qt filter's own.
void KeyRepeatTest::qtEventsPassTheFilterOnItsOwnTimer()
{
    QStringList seen;
    platform::QtKeyFilter filter{[&](int k, Qt::KeyboardModifiers) { seen << QStringLiteral("down %1").arg(k); },
                                 [&](int k, Qt::KeyboardModifiers) { seen << QStringLiteral("up %1").arg(k); }};
    filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Right, 10));
    filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Right, 50, true));
    filter.flush();
    QCOMPARE(seen, QStringList{QStringLiteral("down %1").arg(Qt::Key_Right)});
    filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Right, 90));
    QCOMPARE(seen.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 500);
    QCOMPARE(seen.last(), QStringLiteral("up %1").arg(Qt::Key_Right));
}

QTEST_MAIN(KeyRepeatTest)
#include "tst_key_repeat.moc"
