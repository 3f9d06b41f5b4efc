// SPDX-License-Identifier: MIT
#include "preview.h"

#include "asset_set.h"
#include "file_modes.h"
#include "layout.h"
#include "raster.h"
#include "window_faces.h"

#include "face/AssetFiles.h"

#include <QImageReader>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;
using window_faces::load;

namespace {

constexpr int kScale = 3;
constexpr QRgb kTable = qRgb(70, 76, 90);

} // namespace

// The sheet has two rows of six cells, fronts above backs, and a strip of 140 rows below. In the
// strip x runs on from one group of pictures to the next, so each group starts where the one
// before ended.
void writePreview(const fs::path& dir, const fs::path& stored, const fs::path& png)
{
    const int cell = layout::kWindowWidth + 4;
    QImage sheet = raster::blank(QSize(cell * 6, (layout::kWindowHeight + 4) * 2 + 140), kTable);
    // Every scheme of the program's own table, as its colour item shows it, with button B held.
    for (int i = 0; i < int(ColorSchemes.size()); ++i) {
        const ColorScheme& scheme = ColorSchemes[i];
        // Column i lights menu icon i and alternates the two character frames; the backs alternate
        // the reset button in the same way, so one sheet shows both states.
        raster::drawOver(sheet, window_faces::front(dir, scheme, i, i % 2, 1, kTable), QPoint(i * cell, 0));
        raster::drawOver(sheet, window_faces::back(dir, scheme, i % 2, kTable),
                         QPoint(i * cell, layout::kWindowHeight + 4));
    }
    const int row = (layout::kWindowHeight + 4) * 2;
    int x = 0;
    // The stored images in the order of their names.
    std::vector<fs::path> storedFiles(fs::directory_iterator(stored), {});
    // A directory is listed in no particular order; sorting keeps the sheet the same from run to
    // run.
    std::sort(storedFiles.begin(), storedFiles.end());
    for (const fs::path& file : storedFiles) {
        QImageReader reader(QString::fromStdString(file.string()));
        // A reader may report 0 images for a format without a count, so the first image is read in
        // any case.
        for (int image = 0; image < reader.imageCount() || image == 0; ++image) {
            reader.jumpToImage(image);
            const QImage picture = reader.read();
            // White goes under the stored images so that their clear pixels do not show the dark
            // table colour.
            QImage onWhite = raster::blank(picture.size(), qRgb(255, 255, 255));
            raster::drawOver(onWhite, picture.convertToFormat(QImage::Format_ARGB32), QPoint(0, 0));
            raster::drawOver(sheet, onWhite, QPoint(x, row));
            x += picture.width() + 6;
        }
    }
    // The icon frames at every size they hold, side by side.
    for (const std::string& frame : AssetFiles::iconFrame) {
        QImageReader reader(QString::fromStdString(assetFile(dir, frame).string()));
        // The reader starts at the first image, so it is read before any jump.
        do {
            const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
            raster::drawOver(sheet, picture, QPoint(x, row));
            x += picture.width() + 2;
        } while (reader.jumpToNextImage());
        x += 4;
    }
    for (const std::string& frame : {AssetFiles::characterFrame[0], AssetFiles::characterFrame[1]}) {
        raster::drawOver(sheet, load(dir, frame), QPoint(x, row));
        x += 36;
    }
    // One round more than there are menu icons, the last for the attention icon. Four go in a row:
    // icon 5 sits in column 1 of the second row, at x + 20 and row + 56.
    for (int i = 0; i <= ZorpIconCount; ++i)
        raster::drawOver(sheet, load(dir, i < ZorpIconCount ? AssetFiles::menuIcon(i) : AssetFiles::attentionIcon),
                         QPoint(x + (i % 4) * 20, row + 40 + (i / 4) * 16));
    // The buttons have their own position, starting again at x, because they go below the icons
    // and not beside them.
    int bx = x;
    for (const std::string& skin : AssetFiles::skinsOf(&ColorScheme::button))
        for (const std::string& button : {AssetFiles::buttonReleased(skin), AssetFiles::buttonPressed(skin)}) {
            raster::drawOver(sheet, load(dir, button), QPoint(bx, row + 80));
            bx += 18;
        }
    // The default scaling takes the nearest pixel, so the edges stay sharp.
    const QImage scaled = sheet.scaled(sheet.size() * kScale);
    if (!scaled.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("cannot write " + png.string());
    makeReadableByAll(png);
}
