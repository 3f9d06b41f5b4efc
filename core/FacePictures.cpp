// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include "face/AssetPath.h"
#include "face/ControlTable.h"
#include "face/FacePictureFiles.h"

// Gives the controls the pictures of the current skins and the positions of the load sequence,
// both driven by tables. ZorpChar takes its picture from TempChar(0), so that step follows the
// loading loop.
void Form1::LoadFacePictures()
{
    for (const FacePictureFile& picture : LoadPictureFiles(skins()))
        control(picture.control, picture.index).setPicture(platform::LoadPicture(AssetPath(picture.file)));
    ZorpChar.setPicture(TempChar(0).picture());
}

void Form1::PlaceControls()
{
    for (const ControlPlace& place : Form1Places) {
        platform::PictureControl& placed = control(place.name, place.index);
        placed.setLeft(place.left);
        placed.setTop(place.top);
    }
}
