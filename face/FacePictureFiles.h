// SPDX-License-Identifier: MIT
#pragma once

#include "face/AssetFiles.h"

#include <string>
#include <vector>

// A picture of the face read from its file: the control that shows it and the file, as AssetPath takes it.
struct FacePictureFile {
    const char* control;
    int index; // -1 for a control that is not part of an array
    std::string file;
};

// The colour names of the pictures that follow the colour scheme.
struct Skins {
    std::string front;
    std::string back;
    std::string button;
};

// The colour names that a scheme gives its pictures.
inline Skins SkinsOf(const ColorScheme& scheme) { return {scheme.front, scheme.back, scheme.button}; }

// The pictures that a change of colour scheme reads, in its order; buttons always get their released picture.
inline std::vector<FacePictureFile> SkinPictureFiles(const Skins& skins)
{
    return {{"FrontView", -1, AssetFiles::front(skins.front)},
            {"BackView", -1, AssetFiles::back(skins.back)},
            {"ButtonA", -1, AssetFiles::buttonReleased(skins.button)},
            {"ButtonB", -1, AssetFiles::buttonReleased(skins.button)},
            {"ButtonC", -1, AssetFiles::buttonReleased(skins.button)}};
}

// Every picture of the face that the load sequence reads, in its order.
inline std::vector<FacePictureFile> LoadPictureFiles(const Skins& skins)
{
    std::vector<FacePictureFile> files{{"FrontView", -1, AssetFiles::front(skins.front)},
                                       {"BackView", -1, AssetFiles::back(skins.back)},
                                       {"ZorpScr", -1, AssetFiles::screen},
                                       {"ButtonA", -1, AssetFiles::buttonReleased(skins.button)},
                                       {"ButtonB", -1, AssetFiles::buttonReleased(skins.button)},
                                       {"ButtonC", -1, AssetFiles::buttonReleased(skins.button)},
                                       {"ResetButton", -1, AssetFiles::resetReleased},
                                       {"TempChar", 0, AssetFiles::characterFrame[0]},
                                       {"TempChar", 1, AssetFiles::characterFrame[1]},
                                       {"TempIcon", 0, AssetFiles::iconFrame[0]},
                                       {"TempIcon", 1, AssetFiles::iconFrame[1]},
                                       {"AttendIcon", -1, AssetFiles::attentionIcon}};
    for (int index = 0; index < ZorpIconCount; ++index)
        files.push_back({"ZorpIcon", index, AssetFiles::menuIcon(index)});
    return files;
}
