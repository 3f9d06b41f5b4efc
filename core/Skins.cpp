// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/AssetPath.h"
#include "face/ColorSchemes.h"
#include "face/FacePictureFiles.h"

void Form1::routeColorItems()
{
    for (int number = 1; number <= int(ColorSchemes.size()); ++number)
        mColor(number).Click = [this, number] { mColor_Click(number); };
}

// A colour item switches to its row of the scheme table, also when it is already checked.
void Form1::mColor_Click(int number)
{
    UncheckColors();
    mColor(number).setChecked(platform::True);
    const ColorScheme& scheme = ColorSchemes.at(number - 1);
    state.FrontSkin = scheme.front;
    state.BackSkin = scheme.back;
    state.ButtonSkin = scheme.button;
    ApplySkin();
}

void Form1::UncheckColors()
{
    for (int number = 1; number <= int(ColorSchemes.size()); ++number)
        mColor(number).setChecked(platform::False);
}

// Buttons always get their released picture, even while one is held down.
void Form1::ApplySkin()
{
    for (const FacePictureFile& picture : SkinPictureFiles(skins()))
        control(picture.control, picture.index).setPicture(platform::LoadPicture(AssetPath(picture.file)));
}

Skins Form1::skins() const { return {state.FrontSkin, state.BackSkin, state.ButtonSkin}; }
