// SPDX-License-Identifier: MIT
// Buttons A, B and C with the mouse and the arrow keys, the selection cursor and the A+C
// chord: each row is a sequence of user events, with what the device shows and does after
// each of them.
#include "DeviceFixture.h"

#include "UserEvents.h"

#include <QtTest>

namespace {

// Performs one step of a row: "A down", "A up right", "B dblclick", "Left down", "Left up",
// "Left repeat", "tick", "back", "front", "sound-off".
void perform(Form1& device, UserEvents& user, const QString& step)
{
    // A step is one to three words. value() gives an empty string past the end of the list, so
    // "tick" leaves the second word empty instead of failing on an index.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString what = words.value(0);
    const QString how = words.value(1);
    if (what == "tick") {
        // The timer's handler is called directly: one step is one tick, and a row does not wait
        // for real time to pass.
        device.Timer1_Timer();
    } else if (what == "back" || what == "front") {
        // Turning the device is nothing but the visibility of BackView: "back" shows it, "front"
        // hides it.
        device.BackView.setVisible(what == "back");
    } else if (what == "sound-off") {
        // The switch is set on the menu item itself, not through a user event, so the rows expect
        // no cue after this step.
        device.mPopupSound.setChecked(platform::False);
    } else if (what == "Left" || what == "Down" || what == "Right") {
        const Qt::Key key = what == "Left" ? Qt::Key_Left : what == "Down" ? Qt::Key_Down : Qt::Key_Right;
        // Words other than "down" and "up" end up as a repeat, so a misspelt step would be sent as
        // one instead of being reported.
        if (how == "down")
            user.keyDown(key);
        else if (how == "up")
            user.keyUp(key);
        else
            user.keyRepeat(key);
    } else {
        // Points in the window's coordinates, one inside each button. C is the fallback: a first
        // word that matched nothing above becomes a mouse event at C's point.
        const QPoint at = what == "A" ? QPoint(48, 145) : what == "B" ? QPoint(70, 150) : QPoint(92, 145);
        const QString buttonName = words.value(2);
        // "A down" has no third word and so means the left button; "A down right" names the right
        // one.
        const Qt::MouseButton button = buttonName == "right" ? Qt::RightButton
            : buttonName == "middle"                         ? Qt::MiddleButton
                                                             : Qt::LeftButton;
        if (how == "down")
            user.press(at, button);
        else if (how == "up")
            user.release(at, button);
        else
            user.doubleClick(at, button);
    }
}

// "lit 3 pos 3 ticks 10 latch 0 sound 1 buttons 100": the one visible menu icon (or -),
// the cursor, the time-out, the chord latch, the sound switch and which buttons show pressed.
QString describe(const Form1& device)
{
    // The first visible icon replaces the dash with its number and a second one turns that into
    // "several", which stays: with icons 2 and 3 visible it goes "-", "2", "several". A second
    // icon therefore fails the comparison even before brokenInvariant counts them.
    QString lit = QStringLiteral("-");
    for (int i = 0; i < 7; ++i)
        if (device.ZorpIcon(i).visible())
            lit = lit == "-" ? QString::number(i) : QStringLiteral("several");
    // Pressed is read from the picture the button shows, by the end of its file name, so the rows
    // test what the user sees and not a flag in the state.
    auto pressed = [](const platform::PictureControl& button) {
        return button.picture().path().ends_with("1.gif") ? QLatin1Char('1') : QLatin1Char('0');
    };
    // Each arg() fills the lowest marker still left, so the order of the calls must follow the
    // numbers. The rows are compared with this text as a whole string: a change of one space here
    // breaks them.
    return QStringLiteral("lit %1 pos %2 ticks %3 latch %4 sound %5 buttons %6%7%8")
        .arg(lit)
        .arg(device.state.CursorPos)
        .arg(device.state.CursorTicks)
        .arg(device.state.ChordLatched ? 1 : 0)
        .arg(device.mPopupSound.checked() != platform::False ? 1 : 0)
        .arg(pressed(device.ButtonA))
        .arg(pressed(device.ButtonB))
        .arg(pressed(device.ButtonC));
}

// The promises the cursor keeps after every event: empty when they hold.
QString brokenInvariant(const Form1& device)
{
    const DeviceState& state = device.state;
    int visible = 0;
    // visible() counts as 0 or 1, so the sum is the number of icons showing.
    for (int i = 0; i < 7; ++i)
        visible += device.ZorpIcon(i).visible();
    if (visible > 1)
        return QStringLiteral("more than one menu icon shows");
    // The order of these tests matters. Once CursorPos equals LitIcon and lies in 0 to 6, LitIcon
    // is a proper index too, so ZorpIcon is not asked for an icon outside the seven.
    if (state.CursorTicks > 0
        && (state.CursorPos != state.LitIcon || state.CursorPos < 0 || state.CursorPos > 6
            || !device.ZorpIcon(state.LitIcon).visible()))
        return QStringLiteral("a time-out runs without its icon lit");
    // Position 7, one past the last icon, stands for no selection; there both the icons and the
    // time-out must be off.
    if (state.CursorPos == 7 && (visible > 0 || state.CursorTicks != 0))
        return QStringLiteral("no selection, yet an icon shows or a time-out runs");
    if (device.AttendIcon.visible())
        return QStringLiteral("the attention icon shows");
    // An empty string is the answer for a state that holds, and sequences() tests for just that.
    return {};
}

using Steps = QList<QPair<QString, QString>>;

} // namespace

// Qt Test pairs the two slots by name: sequences_data() fills the table and sequences() then runs
// once for each of its rows. A new case is a new row and needs no new slot.
class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

// An expected text has two halves around the bar: the state as describe() gives it, then what the
// journal gained during that step. Nothing after the bar means the step caused no cue, and the
// space behind the bar still belongs to the text.
void ButtonsTest::sequences_data()
{
    QTest::addColumn<Steps>("steps");
    // Ends just before the three button digits, so a row completes it: idle + "100 | yellow1 beep"
    // is A pressed with nothing selected.
    const QString idle = QStringLiteral("lit - pos 7 ticks 0 latch 0 sound 1 buttons ");

    Steps eight;
    // The cursor moves on the release, so "A down" must still show the result of the press before.
    // For press 3 that is icon 2 with 10 ticks, and its release shows icon 3. Presses 0 and 8
    // start from no selection: position 7 and no ticks.
    for (int press = 0; press < 9; ++press) {
        const int now = press % 8; // the eighth press leaves no selection, the ninth starts again
        const QString before = press == 0 || press == 8 ? "-" : QString::number(now - 1);
        const int pos = press == 0 || press == 8 ? 7 : now - 1;
        const int ticks = press == 0 || press == 8 ? 0 : 10;
        eight << qMakePair(QStringLiteral("A down"),
                           QStringLiteral("lit %1 pos %2 ticks %3 latch 0 sound 1 buttons 100 | yellow1 beep")
                               .arg(before)
                               .arg(pos)
                               .arg(ticks));
        // Press 7 steps past icon 6 to position 7, which lights nothing and stops the time-out. In
        // the other text a single arg() fills both %1 markers, as icon and position are the same
        // number.
        eight << qMakePair(
            QStringLiteral("A up"),
            now == 7 ? QStringLiteral("lit - pos 7 ticks 0 latch 0 sound 1 buttons 000 | yellow0")
                     : QStringLiteral("lit %1 pos %1 ticks 10 latch 0 sound 1 buttons 000 | yellow0").arg(now));
    }
    QTest::newRow("A cycles the seven icons, then none, then the first again") << eight;

    // The double click is two full presses, hence from icon 0 to icon 2 with two beeps. C clears
    // on its release, not on its press, and the A after it lights icon 0 instead of going on from
    // 3 to 4.
    QTest::newRow("C cancels a selection at once; A then starts from the first icon") << Steps{
        {"A down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"A dblclick", "lit 2 pos 2 ticks 10 latch 0 sound 1 buttons 000 | yellow1 beep yellow0 yellow1 beep yellow0"},
        {"Left down", "lit 2 pos 2 ticks 10 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"Left up", "lit 3 pos 3 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"C down", "lit 3 pos 3 ticks 10 latch 0 sound 1 buttons 001 | yellow1 beep"},
        {"C up", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 000 | yellow0"},
        {"Right down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 001 | yellow1 beep"},
        {"Right up", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 000 | yellow0"},
        {"A down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
    };

    // The second key makes the chord: it flips the sound switch, sets the latch and gives turnsnd
    // in place of the beep. The latch outlasts the first release and drops with the second, so
    // neither of them counts as a move or a cancel. The second half repeats this with the releases
    // swapped and the sound going from 0 back to 1.
    QTest::newRow("Left held, then Right: one switch, releases in either order move nothing") << Steps{
        {"Left down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"Right down", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 101 | yellow1 turnsnd"},
        {"Left up", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 001 | yellow0"},
        {"Right up", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 000 | yellow0"},
        {"Left down", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 100 | yellow1"},
        {"Right down", "lit - pos 7 ticks 0 latch 1 sound 1 buttons 101 | yellow1 turnsnd"},
        {"Right up", "lit - pos 7 ticks 0 latch 1 sound 1 buttons 100 | yellow0"},
        {"Left up", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 000 | yellow0"},
    };

    // Icon 0 is selected first, so that a release slipping past the latch would show: Left's would
    // move the cursor to 1 and Right's would clear it.
    QTest::newRow("Right held, then Left: the same chord; with a selection nothing moves") << Steps{
        {"A down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"Right down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 001 | yellow1 beep"},
        {"Left down", "lit 0 pos 0 ticks 10 latch 1 sound 0 buttons 101 | yellow1 turnsnd"},
        {"Right up", "lit 0 pos 0 ticks 10 latch 1 sound 0 buttons 100 | yellow0"},
        {"Left up", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 000 | yellow0"},
    };

    // The latch suppresses releases, not further chords: with Right still down the sound goes 1,
    // 0, 1, 0 over three Left presses. The latch is still set after each Left release and drops
    // only with Right's.
    QTest::newRow("while Right is held every Left press switches again") << Steps{
        {"Right down", idle + "001 | yellow1 beep"},
        {"Left down", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 101 | yellow1 turnsnd"},
        {"Left up", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 001 | yellow0"},
        {"Left down", "lit - pos 7 ticks 0 latch 1 sound 1 buttons 101 | yellow1 turnsnd"},
        {"Left up", "lit - pos 7 ticks 0 latch 1 sound 1 buttons 001 | yellow0"},
        {"Left down", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 101 | yellow1 turnsnd"},
        {"Left up", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 001 | yellow0"},
        {"Right up", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 000 | yellow0"},
    };

    // Left and Right go down together here, which would be a chord without Down: the latch stays
    // 0, the sound stays 1 and icon 0 stays lit through all the releases. The closing double click
    // shows that B by itself does not move the cursor either.
    QTest::newRow("Down held blocks chords, moves and cancels; Left and Right only beep") << Steps{
        {"A down", "lit - pos 7 ticks 0 latch 0 sound 1 buttons 100 | yellow1 beep"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"Down down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 010 | yellow1 beep"},
        {"Left down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 110 | yellow1 beep"},
        {"Right down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 111 | yellow1 beep"},
        {"Left up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 011 | yellow0"},
        {"Right up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 010 | yellow0"},
        {"Down up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"B dblclick", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow1 beep yellow0 yellow1 beep yellow0"},
    };

    // A repeat must leave both the state and the journal alone. If it counted as a press, a held
    // key would beep again and again.
    QTest::newRow("a held key repeats: one press, one beep, one step at the real release") << Steps{
        {"Left down", idle + "100 | yellow1 beep"},
        {"Left repeat", idle + "100 | "},
        {"Left up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"Down down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 010 | yellow1 beep"},
        {"Down repeat", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 010 | "},
        {"Down up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
    };

    // On the back the keys do not reach the buttons, so A still shows pressed after Left is
    // released there. Back on the front, the next Left press finds A pressed and gives no cue, and
    // its release makes the one step. In the last part the press falls on the back, yet the
    // release on the front still moves the cursor from 0 to 1.
    QTest::newRow("keys across a turn: held on the front, released on the back, acting back on the front") << Steps{
        {"Left down", idle + "100 | yellow1 beep"},
        {"back", idle + "100 | "},
        {"Left up", idle + "100 | "},
        {"Down down", idle + "100 | "},
        {"front", idle + "100 | "},
        {"Left down", idle + "100 | "},
        {"Left up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
        {"back", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | "},
        {"Left down", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | "},
        {"front", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | "},
        {"Left up", "lit 1 pos 1 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
    };

    // After all six steps the state must equal the idle one: no pressed picture, no cue and no
    // move on the release.
    QTest::newRow("right and middle buttons do nothing on a button") << Steps{
        {"A down right", idle + "000 | "}, {"A up right", idle + "000 | "},   {"B down middle", idle + "000 | "},
        {"B up middle", idle + "000 | "},  {"C down right", idle + "000 | "}, {"C up right", idle + "000 | "},
    };

    // What makes a chord is the other arrow key being held, not the other button showing pressed.
    // Mouse A followed by Right therefore just beeps twice. In the second half the latch drops
    // when Right, the one key held, goes up, so the later mouse release counts as a plain A and
    // lights icon 0.
    QTest::newRow("mouse A first, then Right: no chord; Right held, then mouse A: a chord") << Steps{
        {"A down", idle + "100 | yellow1 beep"},
        {"Right down", idle + "101 | yellow1 beep"},
        {"A up", idle + "001 | yellow0"},
        {"Right up", idle + "000 | yellow0"},
        {"Right down", idle + "001 | yellow1 beep"},
        {"A down", "lit - pos 7 ticks 0 latch 1 sound 0 buttons 101 | yellow1 turnsnd"},
        {"Right up", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 100 | yellow0"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 000 | yellow0"},
    };

    // The mouse goes up at C's point, but A gets the release: the cursor steps to icon 0. Had C
    // taken it, the selection would have stayed empty.
    QTest::newRow("the release of a press goes to the button that took it") << Steps{
        {"A down", idle + "100 | yellow1 beep"},
        {"C up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
    };

    // The journal still shows the yellow changes, just without the beep. The chord gives its
    // turnsnd although the sound was off when it began, and leaves the switch on. The row ends
    // with both keys held, which is harmless as the next row gets its own fixture.
    QTest::newRow("sound off: presses are silent, only a chord sounds") << Steps{
        {"sound-off", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 000 | "},
        {"A down", "lit - pos 7 ticks 0 latch 0 sound 0 buttons 100 | yellow1"},
        {"A up", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 000 | yellow0"},
        {"B down", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 010 | yellow1"},
        {"B up", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 000 | yellow0"},
        {"Right down", "lit 0 pos 0 ticks 10 latch 0 sound 0 buttons 001 | yellow1"},
        {"Left down", "lit 0 pos 0 ticks 10 latch 1 sound 1 buttons 101 | yellow1 turnsnd"},
    };

    Steps timeout{
        {"Left down", idle + "100 | yellow1 beep"},
        {"Left up", "lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"},
    };
    // Nine ticks count down from 10: the first leaves 9, the ninth leaves 1, and the icon stays
    // lit throughout.
    for (int tick = 1; tick < 10; ++tick)
        timeout << qMakePair(QStringLiteral("tick"),
                             QStringLiteral("lit 0 pos 0 ticks %1 latch 0 sound 1 buttons 000 | ").arg(10 - tick));
    // The tenth tick takes the count to 0 and the selection with it. The A after that starts at
    // icon 0 and not at 1, so the time-out resets the position and does more than hide the icon.
    timeout << qMakePair(QStringLiteral("tick"), idle + "000 | ");
    timeout << qMakePair(QStringLiteral("Left down"), idle + "100 | yellow1 beep");
    timeout << qMakePair(QStringLiteral("Left up"),
                         QStringLiteral("lit 0 pos 0 ticks 10 latch 0 sound 1 buttons 000 | yellow0"));
    QTest::newRow("the tenth tick clears the selection; the next A lights the first icon") << timeout;
}

void ButtonsTest::sequences()
{
    QFETCH(Steps, steps);
    // Built anew for each row, so that a row may end with keys held or the sound off.
    DeviceFixture fixture;
    Form1& device = fixture.start();
    UserEvents user(device.window());
    for (const auto& [step, expected] : steps) {
        // Taken before the step, so that readsAndCues() reports what this step added and not what
        // earlier steps or the start left in the journal.
        const qsizetype from = fixture.journal.entries.size();
        perform(device, user, step);
        const QString seen = describe(device) + QStringLiteral(" | ") + fixture.readsAndCues(from);
        // The first mismatch ends the row, as later steps would start from a wrong state. The
        // three texts go into one arg() call, which fills the markers in a single pass and does
        // not look for markers inside the texts put in.
        QVERIFY2(seen == expected,
                 qPrintable(QStringLiteral("after \"%1\":\n   seen     %2\n   expected %3").arg(step, seen, expected)));
        // Checked after every step in addition to the row's text, since it covers things
        // describe() does not print, such as LitIcon and the attention icon.
        const QString broken = brokenInvariant(device);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after \"%1\": %2").arg(step, broken)));
    }
}

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
