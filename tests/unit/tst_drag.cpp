// SPDX-License-Identifier: MIT
// Dragging the device by its face: the grab point, the moves, which buttons and controls take part, a window
// that follows the pointer while the window system's event places lag behind, and a window manager that does not
// carry out the program's moves, which is handed the drag.
#include "DeviceFixture.h"

#include "platform/PopupMenu.h"
#include "platform/Twips.h"
#include "platform/qt/Convert.h"
#include "platform/qt/window/WindowManager.h"
#include "platform/qt/window/WindowMoves.h"

#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

using platform::False;
using platform::LeftButton;
using platform::MiddleButton;
using platform::RightButton;
using platform::True;

namespace {

// A mouse event as the window system delivers it: `local` is where it places the pointer in the window,
// `screen` where the pointer really is.
void sendMouse(QWidget* window, QEvent::Type type, QPoint local, QPoint screen, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(screen), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A window manager that leaves the window where it placed it, whatever the program asks, until it moves the window
// itself; or, honouring, one that carries out every move. It counts the moves it is handed. One that answers
// answers the request that changes nothing at once.
struct StandInWindowManager {
    QWidget* window = nullptr;
    bool honours = false;
    bool answers = true;
    bool movesItself = true;
    QPoint place;
    int handed = 0;

    platform::WindowManager manager()
    {
        return {[this](QWindow&) -> std::optional<QPoint> { return honours ? window->pos() : place; },
                [this](QWindow&, QPoint at) { window->move(at); },
                [this](QWindow&) {
                    ++handed;
                    return movesItself;
                },
                [this](QWindow&, const std::function<void()>& sent, const std::function<void()>& answered) {
                    sent();
                    if (answers)
                        answered();
                }};
    }
};

void waitOutTheBound() { QTest::qWait(platform::WindowMoves::HonourBoundMs + 50); }

} // namespace

class DragTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyFaceControlDrags_data();
    void everyFaceControlDrags();
    void movesFollowTheGrabPoint();
    void movesNeedTheLeftButtonAlone_data();
    void movesNeedTheLeftButtonAlone();
    void leftPressWhileDraggingKeepsTheGrabPoint();
    void rightPressOpensTheMenuAndLeavesDragging_data();
    void rightPressOpensTheMenuAndLeavesDragging();
    void middlePressDoesNothing();
    void onlyTheLeftReleaseEndsTheDrag_data();
    void onlyTheLeftReleaseEndsTheDrag();
    void noClampingToTheScreen();
    void waitingEventsRunAfterEachMove();
    void windowFollowsThePointerWhenEventPlacesLag();
    void buttonsAndResetStartNoDrag_data();
    void buttonsAndResetStartNoDrag();
    void honouredMovesStayTheProgramsOwn();
    void refusedDragIsHandedToTheWindowManager();
    void laterDragsAreTheWindowManagersFromThePress();
    void releaseTakenByTheWindowManagerEndsTheDrag();
    void pointerBackAtTheStartTellsNothingYet();
    void windowManagerThatCannotMoveTheWindow();
    void unansweredRequestHandsTheFirstDragOverFromThePress();
    void pressRightAfterShowingFindsOutAtItsFirstMove();
    void answeredRequestLeavesTheFirstPressTheProgramsOwn();

private:
    // Shows the device under the stand-in window manager, which has it where the program placed it.
    void underStandIn(bool honours, bool answers = true);
    void press(QPoint at);
    void moveTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton);
    void release(QPoint at);

    std::unique_ptr<DeviceFixture> fixture;
    StandInWindowManager standIn;
    QPoint start;
    Form1* device = nullptr;
    int menus = 0;
};

void DragTest::init()
{
    fixture = std::make_unique<DeviceFixture>();
    device = &fixture->start();
    menus = 0;
    platform::setPopupChooserForTesting([this](platform::MenuItem&) {
        ++menus;
        return nullptr;
    });
}

void DragTest::cleanup()
{
    platform::setWindowManagerForTesting({});
    platform::setPopupChooserForTesting({});
    device = nullptr;
    fixture.reset();
}

void DragTest::everyFaceControlDrags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("FrontView") << "FrontView" << -1;
    QTest::newRow("BackView") << "BackView" << -1;
    QTest::newRow("ZorpScr") << "ZorpScr" << -1;
    QTest::newRow("ZorpChar") << "ZorpChar" << -1;
    QTest::newRow("AttendIcon") << "AttendIcon" << -1;
    for (int index = 0; index < 7; ++index)
        QTest::newRow(qPrintable(QStringLiteral("ZorpIcon(%1)").arg(index))) << "ZorpIcon" << index;
}

void DragTest::everyFaceControlDrags()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QVERIFY(fixture->control(name, index));
    platform::PictureControl& control = *fixture->control(name, index);
    const float left = device->left();
    const float top = device->top();
    const qsizetype from = fixture->journal.entries.size();

    control.MouseDown(LeftButton, 0, 150, 300);
    QCOMPARE(device->state.Dragging, True);
    QCOMPARE(device->state.DragX, 150.0f);
    QCOMPARE(device->state.DragY, 300.0f);
    QCOMPARE(fixture->entries(from), QStringList());

    control.MouseMove(LeftButton, 0, 1650, 1050);
    QCOMPARE(fixture->entries(from), QStringList{QStringLiteral("Move %1 %2").arg(left + 1500).arg(top + 750)});
    QCOMPARE(device->left(), left + 1500);
    QCOMPARE(device->top(), top + 750);

    control.MouseUp(LeftButton, 0, 0, 0);
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(fixture->entries(from).size(), 1);
}

void DragTest::movesFollowTheGrabPoint()
{
    // The control moves with the window, so each move is measured from the grab point again.
    const float left = device->left();
    const float top = device->top();
    const qsizetype from = fixture->journal.entries.size();
    device->FrontView.MouseDown(LeftButton, 0, 300, 600);
    device->FrontView.MouseMove(LeftButton, 0, 450, 630);
    device->FrontView.MouseMove(LeftButton, 0, 390, 600);
    device->FrontView.MouseMove(LeftButton, 0, 300, 600);
    device->FrontView.MouseUp(LeftButton, 0, 300, 600);
    QCOMPARE(fixture->entries(from),
             (QStringList{
                 QStringLiteral("Move %1 %2").arg(left + 150).arg(top + 30),
                 QStringLiteral("Move %1 %2").arg(left + 240).arg(top + 30),
                 QStringLiteral("Move %1 %2").arg(left + 240).arg(top + 30),
             }));
}

void DragTest::movesNeedTheLeftButtonAlone_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << 1 << true;
    QTest::newRow("left and right") << 3 << false;
    QTest::newRow("left and middle") << 5 << false;
    QTest::newRow("all three") << 7 << false;
    QTest::newRow("right") << 2 << false;
    QTest::newRow("middle") << 4 << false;
    QTest::newRow("none") << 0 << false;
}

void DragTest::movesNeedTheLeftButtonAlone()
{
    QFETCH(int, buttons);
    QFETCH(bool, moves);
    device->ZorpScr.MouseDown(LeftButton, 0, 0, 0);
    const qsizetype from = fixture->journal.entries.size();
    device->ZorpScr.MouseMove(buttons, 0, 150, 150);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Move"), from).size(), moves ? 1 : 0);
    QCOMPARE(device->state.Dragging, True);
}

void DragTest::leftPressWhileDraggingKeepsTheGrabPoint()
{
    device->FrontView.MouseDown(LeftButton, 0, 150, 300);
    device->ZorpChar.MouseDown(LeftButton, 0, 600, 900);
    QCOMPARE(device->state.DragX, 150.0f);
    QCOMPARE(device->state.DragY, 300.0f);
    // A move from the second control is still measured against the first grab point.
    const float left = device->left();
    const float top = device->top();
    device->ZorpChar.MouseMove(LeftButton, 0, 600, 900);
    QCOMPARE(device->left(), left + 450);
    QCOMPARE(device->top(), top + 600);
}

void DragTest::rightPressOpensTheMenuAndLeavesDragging_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::newRow("idle") << false;
    QTest::newRow("during a drag") << true;
}

void DragTest::rightPressOpensTheMenuAndLeavesDragging()
{
    QFETCH(bool, dragging);
    if (dragging)
        device->FrontView.MouseDown(LeftButton, 0, 150, 300);
    const qsizetype from = fixture->journal.entries.size();
    device->BackView.MouseDown(RightButton, 0, 900, 900);
    QCOMPARE(menus, 1);
    QCOMPARE(fixture->entries(from), QStringList{QStringLiteral("PopupMenu mPopup")});
    QCOMPARE(device->state.Dragging, platform::toBoolean(dragging));
    if (dragging) {
        QCOMPARE(device->state.DragX, 150.0f);
        QCOMPARE(device->state.DragY, 300.0f);
    }
}

void DragTest::middlePressDoesNothing()
{
    const float left = device->left();
    const qsizetype from = fixture->journal.entries.size();
    device->FrontView.MouseDown(MiddleButton, 0, 150, 300);
    device->FrontView.MouseMove(MiddleButton, 0, 450, 300);
    device->FrontView.MouseMove(LeftButton, 0, 450, 300);
    device->FrontView.MouseUp(MiddleButton, 0, 450, 300);
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(menus, 0);
    QCOMPARE(fixture->entries(from), QStringList());
    QCOMPARE(device->left(), left);
}

void DragTest::onlyTheLeftReleaseEndsTheDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("ends");
    QTest::newRow("left") << 1 << true;
    QTest::newRow("right") << 2 << false;
    QTest::newRow("middle") << 4 << false;
}

void DragTest::onlyTheLeftReleaseEndsTheDrag()
{
    QFETCH(int, button);
    QFETCH(bool, ends);
    const float left = device->left();
    const float top = device->top();
    device->ZorpIcon(3).MouseDown(LeftButton, 0, 15, 15);
    device->ZorpIcon(3).MouseUp(button, 0, 15, 15);
    QCOMPARE(device->state.Dragging, ends ? False : True);
    // A press and a release without a move leave the window where it was.
    QCOMPARE(device->left(), left);
    QCOMPARE(device->top(), top);
}

void DragTest::noClampingToTheScreen()
{
    device->FrontView.MouseDown(LeftButton, 0, 0, 0);
    device->FrontView.MouseMove(LeftButton, 0, -device->left() - 3000, -device->top() - 1500);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Move")).last(), QStringLiteral("Move -3000 -1500"));
    QCOMPARE(device->window()->pos(), QPoint(-200, -100));
}

void DragTest::waitingEventsRunAfterEachMove()
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    device->FrontView.MouseDown(LeftButton, 0, 0, 0);
    QVERIFY(!ran);
    device->FrontView.MouseMove(LeftButton, 0, 15, 15);
    QVERIFY(ran);
}

void DragTest::windowFollowsThePointerWhenEventPlacesLag()
{
    QWidget* const window = device->window();
    const QPoint start = window->pos();
    // A press on the face, 70 x 100 pixels into the window.
    sendMouse(window, QEvent::MouseButtonPress, {70, 100}, start + QPoint(70, 100), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(device->state.Dragging, True);
    sendMouse(window, QEvent::MouseMove, {80, 105}, start + QPoint(80, 105), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(10, 5));
    // This move happened before the window system saw the window moved: its place in the window is
    // measured from the old place.
    sendMouse(window, QEvent::MouseMove, {90, 110}, start + QPoint(90, 110), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(20, 10));
    // Over another control and outside the window, the moves and the release still belong to the face.
    sendMouse(window, QEvent::MouseMove, {60, 150}, start + QPoint(70, 160), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(0, 60));
    sendMouse(window, QEvent::MouseMove, {400, 400}, start + QPoint(400, 400), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(330, 300));
    sendMouse(window, QEvent::MouseButtonRelease, {0, 0}, start + QPoint(400, 400), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(window->pos(), start + QPoint(330, 300));
}

void DragTest::buttonsAndResetStartNoDrag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    for (const char* name : {"ButtonA", "ButtonB", "ButtonC", "ResetButton"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 left").arg(name))) << name << Qt::LeftButton;
        QTest::newRow(qPrintable(QStringLiteral("%1 right").arg(name))) << name << Qt::RightButton;
    }
}

void DragTest::buttonsAndResetStartNoDrag()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QVERIFY(fixture->control(name));
    platform::PictureControl& target = *fixture->control(name);
    if (name == QLatin1String("ResetButton")) {
        device->BackView.setVisible(true);
        device->ResetButton.setVisible(true);
    }
    QWidget* const window = device->window();
    const QPoint start = window->pos();
    const QPoint inside = platform::qt::toQRect(target.pixelRect()).center();
    sendMouse(window, QEvent::MouseButtonPress, inside, start + inside, button, button);
    sendMouse(window, QEvent::MouseMove, inside + QPoint(20, 20), start + inside + QPoint(20, 20), Qt::NoButton,
              button);
    sendMouse(window, QEvent::MouseButtonRelease, inside + QPoint(20, 20), start + inside + QPoint(20, 20), button,
              Qt::NoButton);
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(menus, 0);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Move")), QStringList());
    QCOMPARE(window->pos(), start);
}

void DragTest::underStandIn(bool honours, bool answers)
{
    standIn = {device->window(), honours, answers, true, {}, 0};
    platform::setWindowManagerForTesting(standIn.manager());
    device->setVisible(true);
    start = standIn.place = device->window()->pos();
}

// Pointer places are given in the window as it stood at the start.
void DragTest::press(QPoint at)
{
    const QPoint screen = start + at;
    sendMouse(device->window(), QEvent::MouseButtonPress, screen - device->window()->pos(), screen, Qt::LeftButton,
              Qt::LeftButton);
}

void DragTest::moveTo(QPoint at, Qt::MouseButtons held)
{
    const QPoint screen = start + at;
    sendMouse(device->window(), QEvent::MouseMove, screen - device->window()->pos(), screen, Qt::NoButton, held);
}

void DragTest::release(QPoint at)
{
    const QPoint screen = start + at;
    sendMouse(device->window(), QEvent::MouseButtonRelease, screen - device->window()->pos(), screen, Qt::LeftButton,
              Qt::NoButton);
}

void DragTest::honouredMovesStayTheProgramsOwn()
{
    underStandIn(true);
    press({70, 90});
    moveTo({80, 95});
    waitOutTheBound();
    moveTo({170, 140});
    release({170, 140});
    QCOMPARE(standIn.handed, 0);
    QCOMPARE(device->window()->pos(), start + QPoint(100, 50));
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("System move")), QStringList());
    // The next drag is the program's own too.
    const QPoint second = device->window()->pos();
    start = second;
    press({70, 90});
    moveTo({60, 80});
    QCOMPARE(device->window()->pos(), second - QPoint(10, 10));
    QCOMPARE(standIn.handed, 0);
}

void DragTest::refusedDragIsHandedToTheWindowManager()
{
    underStandIn(false);
    press({70, 90});
    moveTo({80, 95});
    // The toolkit takes the move for done at once; the window manager has left the window where it was.
    QCOMPARE(device->window()->pos(), start + QPoint(10, 5));
    QCOMPARE(standIn.handed, 0);
    waitOutTheBound();
    QCOMPARE(standIn.handed, 1);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("System move")).size(), 1);
    QCOMPARE(device->window()->pos(), start);
    QCOMPARE(device->left(), platform::pixelsToTwips(start.x() - platform::ScreenOrigin().x));
    // The window manager moves the window now; the program asks for nothing more.
    standIn.place = start + QPoint(95, 47);
    moveTo({170, 140});
    QCOMPARE(device->window()->pos(), start);
    release({170, 140});
    QCOMPARE(device->state.Dragging, False);
    // Left and Top are where the window manager put the window.
    QCOMPARE(device->window()->pos(), start + QPoint(95, 47));
    QCOMPARE(device->left(), platform::pixelsToTwips(start.x() + 95 - platform::ScreenOrigin().x));
    QCOMPARE(device->top(), platform::pixelsToTwips(start.y() + 47 - platform::ScreenOrigin().y));
    QCOMPARE(standIn.handed, 1);
}

void DragTest::laterDragsAreTheWindowManagersFromThePress()
{
    underStandIn(false);
    press({70, 90});
    moveTo({80, 95});
    waitOutTheBound();
    release({80, 95});
    QCOMPARE(standIn.handed, 1);
    const qsizetype from = fixture->journal.entries.size();
    // The grab point is the pointer's place at the press.
    press({40, 60});
    QCOMPARE(standIn.handed, 2);
    QCOMPARE(fixture->entries(from), QStringList{QStringLiteral("System move")});
    QCOMPARE(device->state.DragX, platform::pixelsToTwips(40) - device->FrontView.left());
    moveTo({90, 90});
    QCOMPARE(device->window()->pos(), start);
    release({90, 90});
    // A right press on the face still opens the menu, and the middle button still does nothing.
    sendMouse(device->window(), QEvent::MouseButtonPress, {70, 90}, start + QPoint(70, 90), Qt::RightButton,
              Qt::RightButton);
    sendMouse(device->window(), QEvent::MouseButtonPress, {70, 90}, start + QPoint(70, 90), Qt::MiddleButton,
              Qt::MiddleButton);
    QCOMPARE(menus, 1);
    QCOMPARE(standIn.handed, 2);
}

void DragTest::releaseTakenByTheWindowManagerEndsTheDrag()
{
    underStandIn(false);
    press({70, 90});
    moveTo({80, 95});
    waitOutTheBound();
    QCOMPARE(standIn.handed, 1);
    standIn.place = start + QPoint(30, 20);
    // The release went to the window manager; the pointer comes back over the window with no button held.
    moveTo({100, 110}, Qt::NoButton);
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(device->window()->pos(), start + QPoint(30, 20));
    // The next press records its own grab point.
    start = device->window()->pos();
    press({50, 60});
    QCOMPARE(device->state.Dragging, True);
    QCOMPARE(device->state.DragX, platform::pixelsToTwips(50) - device->FrontView.left());
    QCOMPARE(standIn.handed, 2);
}

void DragTest::pointerBackAtTheStartTellsNothingYet()
{
    underStandIn(false);
    press({70, 90});
    moveTo({80, 95});
    moveTo({70, 90});
    waitOutTheBound();
    QCOMPARE(standIn.handed, 0);
    moveTo({75, 90});
    waitOutTheBound();
    QCOMPARE(standIn.handed, 1);
    QCOMPARE(device->window()->pos(), start);
}

void DragTest::windowManagerThatCannotMoveTheWindow()
{
    underStandIn(false);
    standIn.movesItself = false;
    press({70, 90});
    moveTo({80, 95});
    waitOutTheBound();
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("No system move")).size(), 1);
    // The program goes on asking; at the release its idea of the place is the window's real one again.
    moveTo({90, 100});
    QCOMPARE(device->window()->pos(), start + QPoint(20, 10));
    release({90, 100});
    QCOMPARE(device->window()->pos(), start);
    QCOMPARE(device->state.Dragging, False);
}

void DragTest::unansweredRequestHandsTheFirstDragOverFromThePress()
{
    underStandIn(false, false);
    waitOutTheBound();
    press({70, 90});
    QCOMPARE(standIn.handed, 1);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Request unanswered")).size(), 1);
    // The program asks for nothing; the window manager moves the window by the pointer's whole way.
    moveTo({170, 140});
    QCOMPARE(device->window()->pos(), start);
    standIn.place = start + QPoint(100, 50);
    release({170, 140});
    QCOMPARE(device->state.Dragging, False);
    QCOMPARE(device->window()->pos(), start + QPoint(100, 50));
    QCOMPARE(device->left(), platform::pixelsToTwips(start.x() + 100 - platform::ScreenOrigin().x));
    // Later presses are handed over from the press too, and said once.
    start = device->window()->pos();
    press({40, 60});
    QCOMPARE(standIn.handed, 2);
    release({40, 60});
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Request unanswered")).size(), 1);
}

// Too soon for the window manager to have answered: the first move of the drag tells.
void DragTest::pressRightAfterShowingFindsOutAtItsFirstMove()
{
    underStandIn(false, false);
    press({70, 90});
    QCOMPARE(standIn.handed, 0);
    moveTo({80, 95});
    QCOMPARE(standIn.handed, 0);
    waitOutTheBound();
    QCOMPARE(standIn.handed, 1);
    QCOMPARE(fixture->entriesStartingWith(QStringLiteral("Request unanswered")), QStringList());
}

// A window manager that answers but carries out no move is found out at the first move, as one that keeps still.
void DragTest::answeredRequestLeavesTheFirstPressTheProgramsOwn()
{
    underStandIn(false, true);
    waitOutTheBound();
    press({70, 90});
    QCOMPARE(standIn.handed, 0);
    moveTo({80, 95});
    QCOMPARE(device->window()->pos(), start + QPoint(10, 5));
    waitOutTheBound();
    QCOMPARE(standIn.handed, 1);
}

QTEST_MAIN(DragTest)
#include "tst_drag.moc"
