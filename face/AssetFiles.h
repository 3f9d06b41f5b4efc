// SPDX-License-Identifier: MIT
#pragma once

#include "face/ColorSchemes.h"
#include "face/ControlTable.h"

#include <algorithm>
#include <string>
#include <vector>

// The relative paths of the asset files, as AssetPath takes them.
namespace AssetFiles {

// A colour name from the scheme table becomes a file name: "red" gives "\front\red.gif". The name
// must match the file's exactly.
inline std::string front(const std::string& skin) { return "\\front\\" + skin + ".gif"; }
inline std::string back(const std::string& skin) { return "\\back\\" + skin + ".gif"; }
// The digit after the colour is the button's state: "yellow0.gif" is released and "yellow1.gif" is
// pressed.
inline std::string buttonReleased(const std::string& skin) { return "\\buttons\\" + skin + "0.gif"; }
inline std::string buttonPressed(const std::string& skin) { return "\\buttons\\" + skin + "1.gif"; }
// Valid from 0 to ZorpIconCount - 1, which is icon0 to icon6.
inline std::string menuIcon(int index) { return "\\images\\icon" + std::to_string(index) + ".gif"; }

inline const std::string screen = "\\images\\screen.gif";
inline const std::string resetReleased = "\\images\\reset0.gif";
inline const std::string resetPressed = "\\images\\reset1.gif";
// Takes the number after the last menu icon, so raising ZorpIconCount to 8 would make menuIcon(7)
// name this same file.
inline const std::string attentionIcon = "\\images\\icon7.gif";
// The position in each pair is the index of the TempChar or TempIcon holder that shows it, and the
// heartbeat picks the holder by AnimFrame.
inline const std::string characterFrame[2] = {"\\chars\\char0000.gif", "\\chars\\char0001.gif"};
inline const std::string iconFrame[2] = {"\\icons\\char0000.ico", "\\icons\\char0001.ico"};

inline const std::string beepCue = "\\sounds\\beep.wav";
inline const std::string switchCue = "\\sounds\\turnsnd.wav";
inline const std::string restoreCue = "\\sounds\\restore.wav";
inline const std::string hideCue = "\\sounds\\hide.wav";
inline const std::string turnCue = "\\sounds\\turn.wav";
inline const std::string resetCue = "\\sounds\\reset.wav";
// A new cue must be added here as well, or all() will not list its file.
inline std::vector<std::string> cues() { return {beepCue, switchCue, restoreCue, hideCue, turnCue, resetCue}; }

// The colour names that the schemes give one kind of picture (&ColorScheme::front, ::back or ::button),
// each once, in the table's order: the pictures of that kind that there are.
inline std::vector<std::string> skinsOf(const char* ColorScheme::*kind)
{
    // The back column reads red, red, navyblue, silver, white, black and gives five names. The
    // button column gives three: yellow, white, black. The search compares text, not pointers,
    // since the list holds strings.
    std::vector<std::string> skins;
    for (const ColorScheme& scheme : ColorSchemes)
        if (std::find(skins.begin(), skins.end(), scheme.*kind) == skins.end())
            skins.emplace_back(scheme.*kind);
    return skins;
}

// Every file of the seven asset folders.
inline std::vector<std::string> all()
{
    // With the present tables this comes to 38 files: 6 fronts, 5 backs, 6 button pictures, 3 for
    // screen and reset, 7 menu icons, 5 for attention and animation, and 6 cues.
    std::vector<std::string> files;
    for (const std::string& skin : skinsOf(&ColorScheme::front))
        files.push_back(front(skin));
    for (const std::string& skin : skinsOf(&ColorScheme::back))
        files.push_back(back(skin));
    for (const std::string& skin : skinsOf(&ColorScheme::button)) {
        files.push_back(buttonReleased(skin));
        files.push_back(buttonPressed(skin));
    }
    files.insert(files.end(), {screen, resetReleased, resetPressed});
    for (int index = 0; index < ZorpIconCount; ++index)
        files.push_back(menuIcon(index));
    files.insert(files.end(), {attentionIcon, characterFrame[0], characterFrame[1], iconFrame[0], iconFrame[1]});
    for (const std::string& cue : cues())
        files.push_back(cue);
    return files;
}

} // namespace AssetFiles
