// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "face/ControlTable.h"
#include "shell/SoundCue.h"

using platform::LeftButton;

void Form1::routeFaceEvents()
{
    // The table's turn field decides which side a double-click leads to; a control without a turn
    // gets no handler.
    for (const ControlDesign& design : Form1Controls) {
        if (design.turn == Turn::ToBack)
            control(design.name, design.index).DblClick = [this] { ShowBack(); };
        else if (design.turn == Turn::ToFront)
            control(design.name, design.index).DblClick = [this] { ShowFront(); };
    }
    ResetButton.MouseDown = [this](int b, int s, float x, float y) { ResetButton_MouseDown(b, s, x, y); };
    ResetButton.MouseUp = [this](int b, int s, float x, float y) { ResetButton_MouseUp(b, s, x, y); };
    mPopupSide.Click = [this] { mPopupSide_Click(); };
}

void Form1::ShowBack()
{
    PlayCue(AssetPath(AssetFiles::turnCue), mPopupSound.checked());
    // The caption names the side the next click leads to, and mPopupSide_Click reads it back, so
    // it has to change with every turn.
    mPopupSide.setCaption("&Front");
    // The key handlers look at this visibility, so showing the back also switches the keyboard
    // buttons off.
    BackView.setVisible(true);
    ZorpChar.setVisible(false);
    ResetButton.setVisible(true);
}

// Undoes each step of ShowBack; a control that one of them shows or hides needs its counterpart in
// the other.
void Form1::ShowFront()
{
    PlayCue(AssetPath(AssetFiles::turnCue), mPopupSound.checked());
    mPopupSide.setCaption("&Back");
    BackView.setVisible(false);
    ZorpChar.setVisible(true);
    ResetButton.setVisible(false);
}

void Form1::mPopupSide_Click()
{
    // The text must match what ShowFront sets, ampersand included; any other caption turns the
    // device to the front.
    if (mPopupSide.caption() == "&Back")
        ShowBack();
    else
        ShowFront();
}

void Form1::ResetButton_MouseDown(int Button, int, float, float)
{
    if (Button == LeftButton)
        ResetButton.setPicture(platform::LoadPicture(AssetPath(AssetFiles::resetPressed)));
}

void Form1::ResetButton_MouseUp(int Button, int, float, float)
{
    if (Button != LeftButton)
        return;
    ResetButton.setPicture(platform::LoadPicture(AssetPath(AssetFiles::resetReleased)));
    // The cue belongs to the release; pressing only changes the picture.
    PlayCue(AssetPath(AssetFiles::resetCue), mPopupSound.checked());
}
