#include "core/Form1.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "face/ColorSchemes.h"

using platform::LoadPicture;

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
    state.FrontSkin = QLatin1String(scheme.front);
    state.BackSkin = QLatin1String(scheme.back);
    state.ButtonSkin = QLatin1String(scheme.button);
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
    FrontView.setPicture(LoadPicture(AssetPath(AssetFiles::front(state.FrontSkin))));
    BackView.setPicture(LoadPicture(AssetPath(AssetFiles::back(state.BackSkin))));
    ButtonA.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
    ButtonB.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
    ButtonC.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
}
