// SPDX-License-Identifier: MIT
#include "check/SkinFiles.h"

#include "face/AssetFiles.h"
#include "face/ColorSchemes.h"
#include "face/ControlTable.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cstring>

namespace {

// Lists the files to check, each picture with the pixel rectangle of the control that shows it.
// SkinFiles takes the faces and buttons once for each skin name in use, then the fixed pictures,
// then the cues, and this order is also the order of the list. ControlPixels finds each rectangle
// by control name and index, from the design table and, for the corner, the places table.
bool sameControl(const char* name, int index, const char* otherName, int otherIndex)
{
    return index == otherIndex && std::strcmp(name, otherName) == 0;
}

} // namespace

QRect ControlPixels(const char* name, int index)
{
    const auto design = std::find_if(Form1Controls.begin(), Form1Controls.end(), [&](const ControlDesign& control) {
        return sameControl(control.name, control.index, name, index);
    });
    // Callers must name a control of the design table, since design is dereferenced below and
    // Q_ASSERT vanishes from release builds.
    Q_ASSERT(design != Form1Controls.end());
    float left = design->left;
    float top = design->top;
    const auto placed = std::find_if(Form1Places.begin(), Form1Places.end(), [&](const ControlPlace& place) {
        return sameControl(place.name, place.index, name, index);
    });
    // A control without an entry here keeps its design corner; width and height come from the
    // design either way.
    if (placed != Form1Places.end()) {
        left = placed->left;
        top = placed->top;
    }
    using platform::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(design->width), twipsToPixels(design->height)};
}

std::vector<SkinFile> SkinFiles()
{
    std::vector<SkinFile> files;
    // Serves the pictures that only have to match their control's size; the faces are added
    // directly because their kinds bring further pixel rules.
    auto picture = [&](const QString& path, const char* control, int index = -1) {
        files.push_back({path, SkinFile::Picture, ControlPixels(control, index)});
    };
    for (const QString& name : AssetFiles::skinsOf(&ColorScheme::front))
        files.push_back({AssetFiles::front(name), SkinFile::FrontFace, ControlPixels("FrontView")});
    for (const QString& name : AssetFiles::skinsOf(&ColorScheme::back))
        files.push_back({AssetFiles::back(name), SkinFile::BackFace, ControlPixels("BackView")});
    // The three buttons share their pictures and their size.
    for (const QString& name : AssetFiles::skinsOf(&ColorScheme::button)) {
        picture(AssetFiles::buttonReleased(name), "ButtonA");
        picture(AssetFiles::buttonPressed(name), "ButtonA");
    }
    picture(AssetFiles::screen, "ZorpScr");
    picture(AssetFiles::resetReleased, "ResetButton");
    picture(AssetFiles::resetPressed, "ResetButton");
    // The loop's index picks both the icon's file and its control, so the two have to be numbered
    // alike.
    for (int index = 0; index < ZorpIconCount; ++index)
        picture(AssetFiles::menuIcon(index), "ZorpIcon", index);
    picture(AssetFiles::attentionIcon, "AttendIcon");
    for (int frame = 0; frame < 2; ++frame)
        picture(AssetFiles::characterFrame[frame], "TempChar", frame);
    for (int frame = 0; frame < 2; ++frame)
        picture(AssetFiles::iconFrame[frame], "TempIcon", frame);
    // Cues have no place in the window, so their rectangle stays empty.
    for (const QString& cue : AssetFiles::cues())
        files.push_back({cue, SkinFile::Cue, {}});
    return files;
}
