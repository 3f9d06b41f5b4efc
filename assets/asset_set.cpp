// SPDX-License-Identifier: MIT
#include "asset_set.h"

#include "about_picture.h"
#include "bmp_writer.h"
#include "buttons.h"
#include "character.h"
#include "cursors.h"
#include "design_icon.h"
#include "faces.h"
#include "file_modes.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "installer_pictures.h"
#include "layout.h"
#include "lcd.h"
#include "schemes.h"
#include "sounds.h"
#include "wav_writer.h"

#include "face/AssetFiles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// Draws the program's pictures, gets its sounds and writes them all to disk, in separate jobs for
// the asset folders, their list, the built-in images and the installer. Asset paths come from
// AssetFiles and pass through assetFile, both for writing and for listing. Failures found here are
// thrown as exceptions, and files written before that stay.
template <typename Scheme, std::size_t N>
const Scheme& named(const std::array<Scheme, N>& schemes, const std::string& name)
{
    const auto found =
        std::find_if(schemes.begin(), schemes.end(), [&](const Scheme& scheme) { return name == scheme.name; });
    if (found == schemes.end())
        throw std::runtime_error("no colours for " + name);
    return *found;
}

} // namespace

// Drops the first character, which is taken to be a separator, and turns backslashes into slashes:
// "\A\b.gif" becomes "A/b.gif" below programDir. With the separator kept, the path would count as
// rooted and replace programDir when joined. An empty string makes substr throw.
fs::path assetFile(const fs::path& programDir, const std::string& relative)
{
    std::string path = relative.substr(1);
    std::replace(path.begin(), path.end(), '\\', '/');
    return programDir / path;
}

void writeProgramAssets(const fs::path& programDir)
{
    // Written where the program reads them, each file's folder made on the way.
    auto file = [&](const std::string& relative) {
        const fs::path path = assetFile(programDir, relative);
        createFolderForAll(path.parent_path());
        return path;
    };

    // The skins come from the program's own colour schemes, the paints from the tables here. A
    // skin added to a scheme therefore needs an entry of the same name in the matching table, or
    // named() throws.
    for (const std::string& skin : AssetFiles::skinsOf(&ColorScheme::front))
        writeGif(file(AssetFiles::front(skin)), frontFace(named(kShellSchemes, skin)));
    for (const std::string& skin : AssetFiles::skinsOf(&ColorScheme::back))
        writeGif(file(AssetFiles::back(skin)), backFace(named(kShellSchemes, skin)));
    for (const std::string& skin : AssetFiles::skinsOf(&ColorScheme::button)) {
        const QRgb body = named(kButtonSchemes, skin).body;
        writeGif(file(AssetFiles::buttonReleased(skin)), roundButton(layout::kButtonSize, body, false));
        writeGif(file(AssetFiles::buttonPressed(skin)), roundButton(layout::kButtonSize, body, true));
    }

    writeGif(file(AssetFiles::screen), lcdScreen());
    writeGif(file(AssetFiles::resetReleased), roundButton(layout::kResetSize, kResetColour, false));
    writeGif(file(AssetFiles::resetPressed), roundButton(layout::kResetSize, kResetColour, true));
    for (int index = 0; index < ZorpIconCount; ++index)
        writeGif(file(AssetFiles::menuIcon(index)), lcdIcon(index));
    // The attention icon is drawn from the index just after the last menu icon.
    writeGif(file(AssetFiles::attentionIcon), lcdIcon(ZorpIconCount));

    for (int frame = 0; frame < 2; ++frame) {
        writeGif(file(AssetFiles::characterFrame[frame]), characterFrame(frame));
        // Declared inside the loop so that each frame's icon file holds only its own seven sizes.
        std::vector<IconPicture> sizes;
        for (int size : kIconFrameSizes)
            sizes.push_back({iconFrame(frame, size), 8});
        writeIcon(file(AssetFiles::iconFrame[frame]), sizes);
    }

    for (const Cue& cue : soundCues())
        writeWav(file(cue.file), cue.samples);
}

void writeProgramAssetList(const fs::path& listFile)
{
    std::ofstream list(listFile);
    // The empty directory leaves each path relative, and generic_string keeps forward slashes on
    // Windows too.
    for (const std::string& asset : AssetFiles::all())
        list << assetFile({}, asset).generic_string() << '\n';
    // Flushing brings out write errors while they can still be reported; the destructor would
    // swallow them. A file that did not open fails here as well.
    if (!list.flush())
        throw std::runtime_error("cannot write " + listFile.string());
    makeReadableByAll(listFile);
}

void writeStoredImages(const fs::path& storedDir)
{
    createFolderForAll(storedDir);
    const QImage design = designIcon();
    // One icon file holds the drawing twice: reduced to sixteen colours, which fit in 4 bits a
    // pixel, and as drawn.
    writeIcon(storedDir / "design.ico", {{inSixteenColours(design), 4}, {design, 8}});
    writeCursor(storedDir / "hand.cur", handCursor(), QPoint(0, 0));
    writeCursor(storedDir / "pen.cur", penCursor(), QPoint(0, 0));
    writeGif(storedDir / "about.gif", aboutPicture(), {.interlaced = true, .tableSize = 256});
}

void writeInstallerPictures(const fs::path& folder)
{
    createFolderForAll(folder);
    writeBmp(folder / "welcome.bmp", installerSidePicture());
    writeBmp(folder / "header.bmp", installerHeaderPicture());
}
