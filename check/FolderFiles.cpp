// SPDX-License-Identifier: MIT
#include "check/FolderFiles.h"

#include "face/AssetFiles.h"
#include "face/ColorSchemes.h"
#include "face/ControlTable.h"
#include "face/FacePictureFiles.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>

namespace {

// Builds the list of files to check and gives each picture the pixel rectangle of a control that
// shows it. showingControls first maps file names to controls; FolderFiles then walks
// AssetFiles::all(), sets the cues apart and looks up the rest in that map, and ControlPixels
// works out the rectangle. A control is identified throughout by its name and index together.
bool sameControl(const char* name, int index, const char* otherName, int otherIndex)
{
    return index == otherIndex && std::strcmp(name, otherName) == 0;
}

// The name is pointed to, not copied, so its text has to outlive the map.
struct ShowingControl {
    const char* name;
    int index;
};

// The control that shows each picture file: the pictures of the load sequence under every colour scheme, and the
// pressed pictures, which the three buttons share.
std::map<std::string, ShowingControl> showingControls()
{
    std::map<std::string, ShowingControl> shown;
    for (const ColorScheme& scheme : ColorSchemes) {
        const Skins skins = SkinsOf(scheme);
        // Schemes may share a skin and so name the same file again; insert keeps the entry already
        // there, so the first control found for a file decides its place.
        for (const FacePictureFile& picture : LoadPictureFiles(skins))
            shown.insert({picture.file, {picture.control, picture.index}});
        shown.insert({AssetFiles::buttonPressed(skins.button), {"ButtonA", -1}});
    }
    shown.insert({AssetFiles::resetPressed, {"ResetButton", -1}});
    return shown;
}

} // namespace

platform::Rect ControlPixels(const char* name, int index)
{
    const auto design = std::find_if(Form1Controls.begin(), Form1Controls.end(), [&](const ControlDesign& control) {
        return sameControl(control.name, control.index, name, index);
    });
    // The name and index must be in the design table: design is dereferenced next, and assert does
    // nothing when NDEBUG is defined.
    assert(design != Form1Controls.end());
    float left = design->left;
    float top = design->top;
    const auto placed = std::find_if(Form1Places.begin(), Form1Places.end(), [&](const ControlPlace& place) {
        return sameControl(place.name, place.index, name, index);
    });
    // The places table overrides only the corner; the size still comes from the design.
    if (placed != Form1Places.end()) {
        left = placed->left;
        top = placed->top;
    }
    using platform::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(design->width), twipsToPixels(design->height)};
}

std::vector<FolderFile> FolderFiles()
{
    const std::map<std::string, ShowingControl> shown = showingControls();
    const std::vector<std::string> cues = AssetFiles::cues();
    std::vector<FolderFile> files;
    for (const std::string& path : AssetFiles::all()) {
        if (std::find(cues.begin(), cues.end(), path) != cues.end()) {
            files.push_back({path, FolderFile::Cue, {}});
            continue;
        }
        // at throws when a listed picture has no control in the map, so a new picture file also
        // needs an entry from showingControls.
        const ShowingControl& control = shown.at(path);
        const FolderFile::Kind kind = std::strcmp(control.name, "FrontView") == 0 ? FolderFile::FrontFace
            : std::strcmp(control.name, "BackView") == 0                        ? FolderFile::BackFace
                                                                                : FolderFile::Picture;
        files.push_back({path, kind, ControlPixels(control.name, control.index)});
    }
    return files;
}
