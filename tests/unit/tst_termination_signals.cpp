// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP leave the program running until its event loop takes them, and then run its end
// once for each signal.
#include "platform/TerminationSignals.h"

#include <QtTest>

#include <signal.h>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::EndOnTerminationSignals([this] { ++ends; });
    }
    void endsFromTheEventLoop_data();
    void endsFromTheEventLoop();

private:
    int ends = 0;
};

void TerminationSignalsTest::endsFromTheEventLoop_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TerminationSignalsTest::endsFromTheEventLoop()
{
    QFETCH(int, number);
    const int before = ends;
    QCOMPARE(::raise(number), 0);
    QCOMPARE(ends, before);
    QTRY_COMPARE(ends, before + 1);
    QTest::qWait(50);
    QCOMPARE(ends, before + 1);
}

QTEST_MAIN(TerminationSignalsTest)
#include "tst_termination_signals.moc"
