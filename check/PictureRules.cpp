// SPDX-License-Identifier: MIT
#include "check/PictureRules.h"

#include "face/ControlTable.h"
#include "platform/PixelRegion.h"
#include "platform/Region.h"
#include "platform/Twips.h"
#include "shell/Outline.h"

namespace {

// The outline as the window shows it: cut by the window's edges.
platform::PixelRegion visibleOutline()
{
    // The form's size is kept in twips and has to become pixels before it can cut the outline's
    // pixel region.
    const platform::Rect window{0, 0, platform::twipsToPixels(Form1Width), platform::twipsToPixels(Form1Height)};
    return platform::RegionPixels(CreateOutlineRgn()).intersected(platform::PixelRegion(window));
}

// The pixels of a picture that break one rule, and the first of them in the picture's own coordinates.
struct Breaches {
    int count = 0;
    platform::Point first;

    void add(int x, int y)
    {
        // The count is tested before it grows, so only the first call stores its point. The caller
        // scans row by row from the top, which makes it the leftmost breach of the topmost row.
        if (count++ == 0)
            first = {x, y};
    }

    // Meant for a count of at least one. Three breaches, the first at 12, 40, add "(3 pixels, the
    // first at 12, 40)" to the rule.
    std::string describe(const std::string& rule) const
    {
        const std::string at = std::to_string(first.x) + ", " + std::to_string(first.y);
        const std::string where =
            count == 1 ? "1 pixel, at " + at : std::to_string(count) + " pixels, the first at " + at;
        return rule + " (" + where + ")";
    }
};

// Only the two extremes pass: a pixel with alpha 128 is neither opaque nor clear, so it breaks
// whichever rule covers it.
bool opaque(const platform::Image& picture, int x, int y) { return picture.alpha(x, y) == 255; }
bool clear(const platform::Image& picture, int x, int y) { return picture.alpha(x, y) == 0; }

} // namespace

std::vector<std::string> PictureProblems(const FolderFile& file, const platform::Image& picture)
{
    // The size comes first and alone, since the pixel rules below map the picture onto the window
    // through its place and would mean little for another size.
    if (picture.size() != file.place.size())
        return {"The picture is " + std::to_string(picture.width) + " x " + std::to_string(picture.height)
                + " pixels; the face is laid out for " + std::to_string(file.place.width) + " x "
                + std::to_string(file.place.height)};
    if (file.kind != FolderFile::FrontFace && file.kind != FolderFile::BackFace)
        return {};

    // The screen and what lies on it show only through the front face's window over the LCD.
    const platform::Rect lcdWindow = ControlPixels("ZorpScr");
    // Static, so the outline is built for the first face checked and reused for the later ones.
    static const platform::PixelRegion outline = visibleOutline();
    Breaches overWindow;
    Breaches overShell;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // With the place's corner at 10, 20, the picture's pixel 3, 4 is judged as the
            // window's 13, 24.
            const platform::Point inWindow{file.place.left + x, file.place.top + y};
            // Tested before the outline, so that a front face's pixels over the LCD answer to the
            // clear rule alone. On a back face the same pixels count as shell.
            if (file.kind == FolderFile::FrontFace && lcdWindow.contains(inWindow)) {
                if (!clear(picture, x, y))
                    overWindow.add(x, y);
            } else if (outline.contains(inWindow) && !opaque(picture, x, y)) {
                overShell.add(x, y);
            }
        }
    std::vector<std::string> problems;
    if (overWindow.count)
        problems.push_back(overWindow.describe("The picture is not transparent over the LCD window"));
    if (overShell.count)
        problems.push_back(overShell.describe("The picture is not opaque inside the outline"));
    return problems;
}
