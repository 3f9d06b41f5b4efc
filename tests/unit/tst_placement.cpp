// SPDX-License-Identifier: MIT
// Where the device window goes and how it stays on top: centring on a 1024 x 768 screen, SetTopmost and the
// "Always On &Top" item. Runs with an offscreen screen of 1024 x 768 pixels.
#include "DeviceFixture.h"

#include "shell/Topmost.h"

#include <QWindow>
#include <QtTest>

using platform::False;
using platform::True;

namespace {

// Counts the events that would mean the window was shown, hidden, moved or resized.
class WindowEvents : public QObject {
public:
    // Events count from here on, so make it after the window has been brought into its starting
    // state.
    explicit WindowEvents(QWidget* window) { window->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        // Reported when the widget gets another native window, which a change of window flags made
        // through the widget can cause.
        case QEvent::WinIdChange:
            seen << QString::number(event->type());
            break;
        default:
            break;
        }
        // The events are only noted; returning true would keep them from the window.
        return false;
    }
};

// The flag is kept twice, by the widget and by its native window, and the two must agree. A widget
// that has no native window yet has only its own. The mismatch is thrown because QVERIFY returns
// without a value and cannot be used in a function that returns one.
bool topmost(const QWidget* window)
{
    const bool widget = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (const QWindow* native = window->windowHandle())
        if (native->flags().testFlag(Qt::WindowStaysOnTopHint) != widget)
            throw std::logic_error("the widget's and the native window's flags differ");
    return widget;
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centredOnTheWholeScreen();
    void setTopmost_data();
    void setTopmost();
    void startsTopmostWhileHidden();
    void onTopItemToggles_data();
    void onTopItemToggles();
    void settingSurvivesHideAndShow();
};

void PlacementTest::centredOnTheWholeScreen()
{
    DeviceFixture fixture;
    const Form1& device = fixture.start();
    // The screen is 15360 x 11520 twips at 15 to the pixel: (15360 - 2100) / 2 = 6630 and (11520 -
    // 2595) / 2 = 4462.5.
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("Left ")), QStringList{"Left 6630"});
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("Top ")), QStringList{"Top 4462.5"});
    // 442 and 297.5 pixels: the half pixel rounds away from zero.
    QCOMPARE(device.window()->pos(), QPoint(442, 298));
    // Read back from whole pixels: 442 * 15 = 6630, but 298 * 15 = 4470 and not the 4462.5 that
    // was set.
    QCOMPARE(device.left(), 6630.0f);
    QCOMPARE(device.top(), 4470.0f);
}

// As the window to insert after, -1 stands for topmost and -2 for not topmost.
void PlacementTest::setTopmost_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("insertAfter");
    QTest::newRow("true") << -1 << -1;
    QTest::newRow("any non-zero") << 1 << -1;
    QTest::newRow("false") << 0 << -2;
}

void PlacementTest::setTopmost()
{
    QFETCH(int, on);
    QFETCH(int, insertAfter);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // Sets the opposite first, so that the call under test has something to change; the device
    // already starts topmost.
    SetTopmost(device, on == 0 ? True : False);
    SetTopmost(device, static_cast<platform::Boolean>(on));
    // The closing 3 combines the flags for keeping size (1) and place (2), so the four zeros
    // before it move and resize nothing.
    const QString call = QStringLiteral("SetWindowPos %1 %2 0 0 0 0 3").arg(device.hWnd()).arg(insertAfter);
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("SetWindowPos")).last(), call);
    QCOMPARE(topmost(device.window()), on != 0);
}

void PlacementTest::startsTopmostWhileHidden()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    // The whole list is compared, so starting must make this call exactly once.
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("SetWindowPos")),
             QStringList{QStringLiteral("SetWindowPos %1 -1 0 0 0 0 3").arg(device.hWnd())});
    QVERIFY(!device.window()->isVisible());
    QVERIFY(topmost(device.window()));
    device.setVisible(true);
    // Showing the widget is what needs a native window, and that window must take over the flag
    // set while hidden.
    QVERIFY(device.window()->windowHandle());
    QVERIFY(device.window()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

void PlacementTest::onTopItemToggles_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void PlacementTest::onTopItemToggles()
{
    QFETCH(bool, shown);
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.setVisible(shown);
    QWidget* const window = device.window();
    // If this is null in the hidden case, the comparison at the end demands that toggling creates
    // no native window either.
    const QWindow* const native = window->windowHandle();
    const QPoint place = window->pos();
    const WindowEvents events(window);
    // Marks the journal's end, so that the calls made while starting are left out of the
    // comparison.
    const qsizetype from = fixture.journal.entries.size();
    // Only %1 is filled here; %2 stays open for -2 and -1 below.
    const QString call = QStringLiteral("SetWindowPos %1 %2 0 0 0 0 3").arg(device.hWnd());

    device.mPopupOnTop.Click();
    QCOMPARE(device.mPopupOnTop.checked(), False);
    QVERIFY(!topmost(window));
    device.mPopupOnTop.Click();
    QCOMPARE(device.mPopupOnTop.checked(), True);
    QVERIFY(topmost(window));

    QCOMPARE(fixture.entries(from), (QStringList{call.arg(-2), call.arg(-1)}));
    QCOMPARE(events.seen, QStringList());
    QCOMPARE(window->isVisible(), shown);
    QCOMPARE(window->windowHandle(), native);
    QCOMPARE(window->pos(), place);
}

// Switches off while shown and on again while hidden, so that both values must last through a
// later show.
void PlacementTest::settingSurvivesHideAndShow()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.setVisible(true);
    device.mPopupOnTop.Click();
    device.setVisible(false);
    device.setVisible(true);
    QVERIFY(!topmost(device.window()));
    device.setVisible(false);
    device.mPopupOnTop.Click();
    device.setVisible(true);
    QVERIFY(topmost(device.window()));
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
