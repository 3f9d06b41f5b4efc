// SPDX-License-Identifier: MIT
// A held key's repeats must not look like presses and releases, however late the press of a
// repeat pair arrives; real releases must arrive, and in their order among other keys.
#include "platform/qt/window/KeyEvents.h"

#include <QtTest>

namespace {

// The returned pointer is a temporary in the calls below, so the event lives just until that
// statement ends. The timestamp has to be set afterwards because the constructor used here does
// not take one, and the tests tell a repeat from a real press by it.
std::unique_ptr<QKeyEvent> keyEvent(QEvent::Type type, int code, quint64 timestamp, bool repeat = false)
{
    auto made = std::make_unique<QKeyEvent>(type, code, Qt::NoModifier, QString(), repeat);
    made->setTimestamp(timestamp);
    return made;
}

struct Recorder {
    // Declared before `filter` so that it is built first and destroyed last: the callbacks write
    // into it. They hold `this`, so a Recorder must stay where it was made.
    QStringList seen;
    platform::QtKeyFilter filter{[this](int k, Qt::KeyboardModifiers) { seen << QStringLiteral("down %1").arg(k); },
                                 [this](int k, Qt::KeyboardModifiers) { seen << QStringLiteral("up %1").arg(k); }};
};

} // namespace

class KeyRepeatTest : public QObject {
    Q_OBJECT

private slots:
    void aRepeatPairIsOnlyAPress();
    void aMarkedRepeatReleaseIsDropped();
    void aRealReleaseArrivesShortlyAfter();
    void otherInputLetsAHeldReleaseThroughFirst();
    void aQuickRealPressAfterAReleaseIsBoth();
};

void KeyRepeatTest::aRepeatPairIsOnlyAPress()
{
    Recorder r;
    r.filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Left, 100));
    // Six pairs, at 760, 800 and so on to 960, each with its release and press at one timestamp.
    for (quint64 t = 760; t < 1000; t += 40) {
        r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Left, t));
        r.filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Left, t));
    }
    // Gives a release that is only being held back the time to come out, so that a count of 0
    // means dropped and not just late.
    QTest::qWait(80);
    QCOMPARE(r.seen.count(QStringLiteral("up %1").arg(Qt::Key_Left)), 0);
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Left, 1500));
    QTRY_COMPARE(r.seen.last(), QStringLiteral("up %1").arg(Qt::Key_Left));
    QCOMPARE(r.seen.count(QStringLiteral("up %1").arg(Qt::Key_Left)), 1);
}

void KeyRepeatTest::aMarkedRepeatReleaseIsDropped()
{
    Recorder r;
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Down, 10, true));
    QTest::qWait(80);
    QCOMPARE(r.seen, QStringList());
}

void KeyRepeatTest::aRealReleaseArrivesShortlyAfter()
{
    Recorder r;
    r.filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Right, 10));
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Right, 90));
    // Checked before the event loop runs again: only the press has been reported, the release is
    // still held.
    QCOMPARE(r.seen.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(r.seen.size(), 2, 500);
    QCOMPARE(r.seen.last(), QStringLiteral("up %1").arg(Qt::Key_Right));
}

void KeyRepeatTest::otherInputLetsAHeldReleaseThroughFirst()
{
    Recorder r;
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Left, 50));
    // The same timestamp as the release but another key, so the two are no repeat pair.
    r.filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Right, 50));
    QCOMPARE(r.seen,
             QStringList({QStringLiteral("up %1").arg(Qt::Key_Left), QStringLiteral("down %1").arg(Qt::Key_Right)}));

    r.seen.clear();
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Right, 70));
    r.filter.flush();
    QCOMPARE(r.seen, QStringList({QStringLiteral("up %1").arg(Qt::Key_Right)}));
    // A flushed release must not be delivered a second time later.
    QTest::qWait(80);
    QCOMPARE(r.seen.size(), 1);
}

void KeyRepeatTest::aQuickRealPressAfterAReleaseIsBoth()
{
    Recorder r;
    r.filter.released(*keyEvent(QEvent::KeyRelease, Qt::Key_Left, 200));
    // The same key, but 5 later than the release, where the presses of a repeat pair carry the
    // timestamp of their release.
    r.filter.pressed(*keyEvent(QEvent::KeyPress, Qt::Key_Left, 205));
    QCOMPARE(r.seen,
             QStringList({QStringLiteral("up %1").arg(Qt::Key_Left), QStringLiteral("down %1").arg(Qt::Key_Left)}));
}

QTEST_MAIN(KeyRepeatTest)
#include "tst_key_repeat.moc"
