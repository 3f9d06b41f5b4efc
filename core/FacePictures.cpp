#include "core/Form1.h"

#include "face/AssetFiles.h"
#include "face/AssetPath.h"
#include "face/ControlTable.h"

using platform::LoadPicture;

void Form1::LoadFacePictures()
{
    FrontView.setPicture(LoadPicture(AssetPath(AssetFiles::front(state.FrontSkin))));
    BackView.setPicture(LoadPicture(AssetPath(AssetFiles::back(state.BackSkin))));
    ZorpScr.setPicture(LoadPicture(AssetPath(AssetFiles::screen)));
    ButtonA.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
    ButtonB.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
    ButtonC.setPicture(LoadPicture(AssetPath(AssetFiles::buttonReleased(state.ButtonSkin))));
    ResetButton.setPicture(LoadPicture(AssetPath(AssetFiles::resetReleased)));
    TempChar(0).setPicture(LoadPicture(AssetPath(AssetFiles::characterFrame[0])));
    TempChar(1).setPicture(LoadPicture(AssetPath(AssetFiles::characterFrame[1])));
    ZorpChar.setPicture(TempChar(0).picture());
    TempIcon(0).setPicture(LoadPicture(AssetPath(AssetFiles::iconFrame[0])));
    TempIcon(1).setPicture(LoadPicture(AssetPath(AssetFiles::iconFrame[1])));
    AttendIcon.setPicture(LoadPicture(AssetPath(AssetFiles::attentionIcon)));
    for (int index = 0; index <= LastIcon; ++index)
        ZorpIcon(index).setPicture(LoadPicture(AssetPath(AssetFiles::menuIcon(index))));
}

void Form1::PlaceControls()
{
    for (const ControlPlace& place : Form1Places) {
        platform::PictureControl& placed = control(place.name, place.index);
        placed.setLeft(place.left);
        placed.setTop(place.top);
    }
}
