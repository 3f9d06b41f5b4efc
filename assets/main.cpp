// SPDX-License-Identifier: MIT
#include "asset_set.h"
#include "device_picture.h"
#include "preview.h"
#include "theme_icons.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

// zorplet_assets PROGRAM_DIR STORED_DIR
//     writes the asset folders into PROGRAM_DIR and the stored images into STORED_DIR.
// zorplet_assets --preview PROGRAM_DIR STORED_DIR OUT.png
//     composes the faces from files written before into a picture to look at.
// zorplet_assets --device PROGRAM_DIR OUT.png
//     composes the picture of the device for the README from files written before.
// zorplet_assets --list LIST_FILE
//     writes the paths of the asset folders' files below PROGRAM_DIR into LIST_FILE, one a line.
// zorplet_assets --installer FOLDER
//     writes the Windows installer's pictures into FOLDER.
// zorplet_assets --icons ICON_DIR SIZE...
//     writes the design icon as ICON_DIR/SIZE.png for each size, for the desktop's icon theme.
int main(int argc, char* argv[])
{
    try {
        if (argc == 5 && std::string_view(argv[1]) == "--preview") {
            writePreview(argv[2], argv[3], argv[4]);
            return 0;
        }
        if (argc == 4 && std::string_view(argv[1]) == "--device") {
            writeDevicePicture(argv[2], argv[3]);
            return 0;
        }
        if (argc == 3 && std::string_view(argv[1]) == "--list") {
            writeProgramAssetList(argv[2]);
            return 0;
        }
        if (argc == 3 && std::string_view(argv[1]) == "--installer") {
            writeInstallerPictures(argv[2]);
            return 0;
        }
        if (argc >= 4 && std::string_view(argv[1]) == "--icons") {
            std::vector<int> sizes;
            for (int i = 3; i < argc; ++i)
                sizes.push_back(std::stoi(argv[i]));
            writeThemeIcons(argv[2], sizes);
            return 0;
        }
        if (argc != 3) {
            std::cerr << "usage: zorplet_assets PROGRAM_DIR STORED_DIR\n"
                         "       zorplet_assets --preview PROGRAM_DIR STORED_DIR OUT.png\n"
                         "       zorplet_assets --device PROGRAM_DIR OUT.png\n"
                         "       zorplet_assets --list LIST_FILE\n"
                         "       zorplet_assets --installer FOLDER\n"
                         "       zorplet_assets --icons ICON_DIR SIZE...\n";
            return 2;
        }
        writeProgramAssets(argv[1]);
        writeStoredImages(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorplet_assets: " << error.what() << '\n';
        return 1;
    }
}
