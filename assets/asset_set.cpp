#include "asset_set.h"

#include "about_picture.h"
#include "buttons.h"
#include "character.h"
#include "cursors.h"
#include "design_icon.h"
#include "faces.h"
#include "file_modes.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "layout.h"
#include "lcd.h"
#include "schemes.h"
#include "sounds.h"
#include "wav_writer.h"

#include "face/ColorSchemes.h"

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

void writeProgramAssets(const fs::path& programDir)
{
    for (const char* folder : {"front", "back", "buttons", "images", "chars", "icons", "sounds"})
        createFolderForAll(programDir / folder);

    for (const ShellScheme& shell : kShellSchemes) {
        writeGif(programDir / "front" / (std::string(shell.name) + ".gif"), frontFace(shell));
        // A back picture only for the shells that some colour scheme shows from behind.
        const bool shownFromBehind = std::any_of(ColorSchemes.begin(), ColorSchemes.end(),
                                                 [&](const ColorScheme& scheme) { return std::string_view(scheme.back) == shell.name; });
        if (shownFromBehind)
            writeGif(programDir / "back" / (std::string(shell.name) + ".gif"), backFace(shell));
    }
    for (const ButtonScheme& scheme : kButtonSchemes)
        for (int pressed = 0; pressed < 2; ++pressed)
            writeGif(programDir / "buttons" / (scheme.name + std::to_string(pressed) + ".gif"),
                     roundButton(layout::kButtonSize, scheme.body, pressed));

    const fs::path images = programDir / "images";
    writeGif(images / "screen.gif", lcdScreen());
    for (int pressed = 0; pressed < 2; ++pressed)
        writeGif(images / ("reset" + std::to_string(pressed) + ".gif"),
                 roundButton(layout::kResetSize, kResetColour, pressed));
    for (int index = 0; index < int(layout::kIcons.size()); ++index)
        writeGif(images / ("icon" + std::to_string(index) + ".gif"), lcdIcon(index));

    for (int frame = 0; frame < 2; ++frame) {
        const std::string name = "char000" + std::to_string(frame);
        writeGif(programDir / "chars" / (name + ".gif"), characterFrame(frame));
        writeIcon(programDir / "icons" / (name + ".ico"), {{iconFrame(frame), 8}});
    }

    for (const Cue& cue : soundCues())
        writeWav(programDir / "sounds" / cue.file, cue.samples);
}

void writeStoredImages(const fs::path& storedDir)
{
    createFolderForAll(storedDir);
    const QImage design = designIcon();
    writeIcon(storedDir / "design.ico", {{inSixteenColours(design), 4}, {design, 8}});
    writeCursor(storedDir / "hand.cur", handCursor(), QPoint(0, 0));
    writeCursor(storedDir / "pen.cur", penCursor(), QPoint(0, 0));
    writeGif(storedDir / "about.gif", aboutPicture(), {.interlaced = true, .tableSize = 256});
}
