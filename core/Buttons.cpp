// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "core/Keys.h"
#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "shell/SoundCue.h"

using platform::False;
using platform::LeftButton;
using platform::True;

// Mouse and keyboard have handlers of their own that meet in ButtonAChanged and ButtonCChanged, so
// both kinds of press have the same effect on sound and cursor.
void Form1::routeButtonEvents()
{
    ButtonA.MouseDown = [this](int b, int s, float x, float y) { ButtonA_MouseDown(b, s, x, y); };
    ButtonA.MouseUp = [this](int b, int s, float x, float y) { ButtonA_MouseUp(b, s, x, y); };
    ButtonB.MouseDown = [this](int b, int s, float x, float y) { ButtonB_MouseDown(b, s, x, y); };
    ButtonB.MouseUp = [this](int b, int s, float x, float y) { ButtonB_MouseUp(b, s, x, y); };
    ButtonC.MouseDown = [this](int b, int s, float x, float y) { ButtonC_MouseDown(b, s, x, y); };
    ButtonC.MouseUp = [this](int b, int s, float x, float y) { ButtonC_MouseUp(b, s, x, y); };
    KeyDown = [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    KeyUp = [this](int keyCode, int shift) { Form_KeyUp(keyCode, shift); };
}

// The file follows ButtonSkin as it stands at the moment of the press, and the same goes for
// ShowReleased.
void Form1::ShowPressed(platform::PictureControl& button)
{
    button.setPicture(platform::LoadPicture(AssetPath(AssetFiles::buttonPressed(state.ButtonSkin))));
}

void Form1::ShowReleased(platform::PictureControl& button)
{
    button.setPicture(platform::LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
}

// The Sound item's check mark is read at each beep and handed on to PlayCue.
void Form1::Beep() { PlayCue(AssetPath(AssetFiles::beepCue), mPopupSound.checked()); }

void Form1::ButtonA_MouseDown(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowPressed(ButtonA);
    // The mouse leaves the KeyHeld flags alone, so a mouse press is never the held half of a
    // chord. It can be the second half: clicking A while C's key is down switches the sound.
    ButtonAChanged(true);
}

void Form1::ButtonA_MouseUp(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowReleased(ButtonA);
    ButtonAChanged(false);
}

// B only beeps and moves no cursor. Its part in the other buttons' logic is through KeyBHeld,
// which only the keyboard sets.
void Form1::ButtonB_MouseDown(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowPressed(ButtonB);
    Beep();
}

void Form1::ButtonB_MouseUp(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowReleased(ButtonB);
}

void Form1::ButtonC_MouseDown(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowPressed(ButtonC);
    ButtonCChanged(true);
}

void Form1::ButtonC_MouseUp(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ShowReleased(ButtonC);
    ButtonCChanged(false);
}

// A repeated key-down of a held key does nothing, which makes auto-repeat harmless.
void Form1::Form_KeyDown(int KeyCode, int)
{
    // With the back showing, the front's buttons do not answer to the keyboard.
    if (BackView.visible())
        return;
    if (KeyCode == KeyButtonA && state.KeyAHeld == False) {
        ShowPressed(ButtonA);
        state.KeyAHeld = True;
        ButtonAChanged(true);
    } else if (KeyCode == KeyButtonB && state.KeyBHeld == False) {
        ShowPressed(ButtonB);
        state.KeyBHeld = True;
        Beep();
    } else if (KeyCode == KeyButtonC && state.KeyCHeld == False) {
        ShowPressed(ButtonC);
        state.KeyCHeld = True;
        ButtonCChanged(true);
    }
}

// A key-up acts whether or not its key was seen going down.
void Form1::Form_KeyUp(int KeyCode, int)
{
    if (BackView.visible())
        return;
    if (KeyCode == KeyButtonA) {
        ShowReleased(ButtonA);
        state.KeyAHeld = False;
        ButtonAChanged(false);
    } else if (KeyCode == KeyButtonB) {
        ShowReleased(ButtonB);
        // Cleared so that A and C can move the cursor and form a chord again; B's release does
        // nothing more.
        state.KeyBHeld = False;
    } else if (KeyCode == KeyButtonC) {
        ShowReleased(ButtonC);
        state.KeyCHeld = False;
        ButtonCChanged(false);
    }
}

// The second of A and C pressed while the first is held on the keyboard (and B is not)
// switches the sound as the menu's Sound item does, confirmation cue included.
void Form1::SwitchSoundByChord()
{
    mPopupSound_Click();
    // Latched so that the releases that end the chord do not also move the cursor.
    state.ChordLatched = True;
}

void Form1::ButtonAChanged(bool pressed)
{
    if (pressed) {
        // Only the other keys' flags count here: with C held and B up, A completes the chord; with
        // B held as well, or C up, it just beeps.
        if (state.KeyBHeld == False && state.KeyCHeld != False)
            SwitchSoundByChord();
        else
            Beep();
        return;
    }
    // After a chord on the keyboard, releasing A while C is down keeps the latch, and releasing C
    // then finds A up and clears it. Neither release moves the cursor; the next plain one does.
    if (state.ChordLatched != False) {
        if (state.KeyCHeld == False)
            state.ChordLatched = False;
    } else if (state.KeyBHeld == False && state.KeyCHeld == False) {
        AdvanceCursor();
    }
}

void Form1::ButtonCChanged(bool pressed)
{
    if (pressed) {
        // Mirrors ButtonAChanged, so the chord works whichever of the two keys goes down first.
        if (state.KeyAHeld != False && state.KeyBHeld == False)
            SwitchSoundByChord();
        else
            Beep();
        return;
    }
    if (state.ChordLatched != False) {
        if (state.KeyAHeld == False)
            state.ChordLatched = False;
    } else if (state.KeyAHeld == False && state.KeyBHeld == False) {
        // Cancel: one step past the last icon is no selection.
        state.CursorPos = LastIcon;
        AdvanceCursor();
    }
}

void Form1::AdvanceCursor()
{
    // NoIcon is one past the last icon and has no control to hide. The icon lit before goes dark
    // first, so the cursor never leaves two lit.
    if (state.LitIcon < NoIcon)
        ZorpIcon(state.LitIcon).setVisible(false);
    // From NoIcon the cursor wraps to 0; otherwise it goes up by one, and from LastIcon that gives
    // NoIcon, the step with nothing selected.
    state.CursorPos = state.CursorPos == NoIcon ? 0 : state.CursorPos + 1;
    if (state.CursorPos > LastIcon) {
        // Nothing is lit, so no countdown is left running. LitIcon keeps its old value, and hiding
        // that icon again later changes nothing.
        state.CursorTicks = 0;
    } else {
        // Each move to an icon starts the full 10 ticks afresh.
        state.CursorTicks = CursorTimeoutTicks;
        ZorpIcon(state.CursorPos).setVisible(true);
        state.LitIcon = state.CursorPos;
    }
}
