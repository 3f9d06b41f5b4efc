// SPDX-License-Identifier: MIT
#include "theme_icons.h"

#include "design_icon.h"
#include "file_modes.h"

#include <stdexcept>
#include <string>

// Creates the folder, then saves one PNG per requested size, so 48 becomes 48.png, and throws at
// the first save that fails, leaving the files written before it in place.
void writeThemeIcons(const std::filesystem::path& iconDir, const std::vector<int>& sizes)
{
    createFolderForAll(iconDir);
    for (int size : sizes) {
        const std::filesystem::path png = iconDir / (std::to_string(size) + ".png");
        if (!designIconAt(size).save(QString::fromStdString(png.string()), "PNG"))
            throw std::runtime_error("cannot write " + png.string());
        makeReadableByAll(png);
    }
}
