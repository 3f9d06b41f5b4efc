#include "asset_set.h"
#include "preview.h"

#include <exception>
#include <iostream>
#include <string_view>

// zorplet_assets PROGRAM_DIR STORED_DIR
//     writes the asset folders into PROGRAM_DIR and the stored images into STORED_DIR.
// zorplet_assets --preview PROGRAM_DIR STORED_DIR OUT.png
//     composes the faces from files written before into a picture to look at.
int main(int argc, char* argv[])
{
    try {
        if (argc == 5 && std::string_view(argv[1]) == "--preview") {
            writePreview(argv[2], argv[3], argv[4]);
            return 0;
        }
        if (argc != 3) {
            std::cerr << "usage: zorplet_assets PROGRAM_DIR STORED_DIR\n"
                         "       zorplet_assets --preview PROGRAM_DIR STORED_DIR OUT.png\n";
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
