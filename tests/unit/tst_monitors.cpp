// SPDX-License-Identifier: MIT
// Two monitors side by side, the primary one of 2560 x 1440 pixels right of a smaller one at the desktop's origin:
// the device and the About window centre on the primary monitor, and the device's place is measured from its corner.
#include "DeviceFixture.h"

#include "platform/qt/window/DialogWindow.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

class MonitorsTest : public QObject {
    Q_OBJECT

private slots:
    // The screens are the ones offscreen-two-monitors.json sets up, or no test below means anything.
    void initTestCase();
    void deviceCentredOnThePrimary();
    void placesAreFromThePrimarysCorner();
    void aboutCentredOnThePrimary();
};

void MonitorsTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1366, 0, 2560, 1440));
}

void MonitorsTest::deviceCentredOnThePrimary()
{
    DeviceFixture fixture;
    const Form1& device = fixture.start();
    // (38400 - 2100) / 2 and (21600 - 2595) / 2 twips from the primary monitor's corner: 1210 and 633.5 pixels.
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("Left ")), QStringList{"Left 18150"});
    QCOMPARE(fixture.entriesStartingWith(QStringLiteral("Top ")), QStringList{"Top 9502.5"});
    QCOMPARE(device.window()->pos(), QPoint(1366 + 1210, 634));
    QCOMPARE(device.left(), 18150.0f);
    QCOMPARE(device.top(), 9510.0f);
}

void MonitorsTest::placesAreFromThePrimarysCorner()
{
    DeviceFixture fixture;
    Form1& device = fixture.start();
    device.move(0, 0);
    QCOMPARE(device.window()->pos(), QPoint(1366, 0));
    // Off the primary monitor to the left, over the smaller one.
    device.move(-15 * 300, 15 * 20);
    QCOMPARE(device.window()->pos(), QPoint(1066, 20));
    QCOMPARE(device.left(), -4500.0f);
    QCOMPARE(device.top(), 300.0f);
}

void MonitorsTest::aboutCentredOnThePrimary()
{
    DeviceFixture fixture;
    fixture.start().mPopupAbout.Click();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto about = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
        return dynamic_cast<platform::DialogWindow*>(window) && window->isVisible();
    });
    QVERIFY(about != windows.end());
    // (38400 - 5505) / 2 and (21600 - 2715) / 2 twips: 1096.5 and 629.5 pixels, the halves rounding away from zero.
    QCOMPARE((*about)->frameGeometry().topLeft(), QPoint(1366 + 1097, 630));
}

QTEST_MAIN(MonitorsTest)
#include "tst_monitors.moc"
