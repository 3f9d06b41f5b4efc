// SPDX-License-Identifier: MIT
#include "preview.h"

#include "asset_set.h"
#include "file_modes.h"
#include "layout.h"
#include "outline.h"
#include "raster.h"

#include "face/AssetFiles.h"

#include <QImageReader>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int kScale = 3;
constexpr QRgb kTable = qRgb(70, 76, 90);

QImage load(const fs::path& path)
{
    QImageReader reader(QString::fromStdString(path.string()));
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.string() + ": " + reader.errorString().toStdString());
    return image.convertToFormat(QImage::Format_ARGB32);
}

void cutToOutline(QImage& window)
{
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (!outline::inWindow(x, y))
                window.setPixel(x, y, kTable);
}

QImage load(const fs::path& dir, const QString& relative) { return load(assetFile(dir, relative)); }

QImage front(const fs::path& dir, const char* name, const char* buttons, int litIcon, int frame)
{
    const QString skin = QLatin1String(buttons);
    QImage window = raster::blank(QSize(layout::kWindowWidth, layout::kWindowHeight), layout::kBackColour);
    raster::drawOver(window, load(dir, AssetFiles::screen), layout::kScreen.topLeft());
    raster::drawOver(window, load(dir, AssetFiles::characterFrame[frame]), layout::kCharacterAt);
    raster::drawOver(window, load(dir, AssetFiles::menuIcon(litIcon)), layout::kIcons[litIcon].at);
    raster::drawOver(window, load(dir, AssetFiles::front(QLatin1String(name))), layout::kFrontAt);
    for (size_t i = 0; i < layout::kButtonsAt.size(); ++i)
        raster::drawOver(window, load(dir, i == 1 ? AssetFiles::buttonPressed(skin) : AssetFiles::buttonReleased(skin)),
                         layout::kButtonsAt[i]);
    cutToOutline(window);
    return window;
}

QImage back(const fs::path& dir, const char* name, bool resetPressed)
{
    QImage window = raster::blank(QSize(layout::kWindowWidth, layout::kWindowHeight), layout::kBackColour);
    raster::drawOver(window, load(dir, AssetFiles::back(QLatin1String(name))), layout::kBackAt);
    raster::drawOver(window, load(dir, resetPressed ? AssetFiles::resetPressed : AssetFiles::resetReleased),
                     layout::kResetAt);
    cutToOutline(window);
    return window;
}

} // namespace

void writePreview(const fs::path& dir, const fs::path& stored, const fs::path& png)
{
    const int cell = layout::kWindowWidth + 4;
    QImage sheet = raster::blank(QSize(cell * 6, (layout::kWindowHeight + 4) * 2 + 140), kTable);
    // Every scheme of the program's own table, as its colour item shows it.
    for (int i = 0; i < int(ColorSchemes.size()); ++i) {
        const ColorScheme& scheme = ColorSchemes[i];
        raster::drawOver(sheet, front(dir, scheme.front, scheme.button, i, i % 2), QPoint(i * cell, 0));
        raster::drawOver(sheet, back(dir, scheme.back, i % 2), QPoint(i * cell, layout::kWindowHeight + 4));
    }
    const int row = (layout::kWindowHeight + 4) * 2;
    int x = 0;
    for (const char* name : {"about.gif", "design.ico", "hand.cur", "pen.cur"}) {
        QImageReader reader(QString::fromStdString((stored / name).string()));
        for (int image = 0; image < reader.imageCount() || image == 0; ++image) {
            reader.jumpToImage(image);
            const QImage picture = reader.read();
            QImage onWhite = raster::blank(picture.size(), qRgb(255, 255, 255));
            raster::drawOver(onWhite, picture.convertToFormat(QImage::Format_ARGB32), QPoint(0, 0));
            raster::drawOver(sheet, onWhite, QPoint(x, row));
            x += picture.width() + 6;
        }
    }
    // The icon frames at every size they hold, side by side.
    for (const QString& frame : AssetFiles::iconFrame) {
        QImageReader reader(QString::fromStdString(assetFile(dir, frame).string()));
        do {
            const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
            raster::drawOver(sheet, picture, QPoint(x, row));
            x += picture.width() + 2;
        } while (reader.jumpToNextImage());
        x += 4;
    }
    for (const QString& frame : {AssetFiles::characterFrame[0], AssetFiles::characterFrame[1]}) {
        raster::drawOver(sheet, load(dir, frame), QPoint(x, row));
        x += 36;
    }
    for (int i = 0; i <= ZorpIconCount; ++i)
        raster::drawOver(sheet, load(dir, i < ZorpIconCount ? AssetFiles::menuIcon(i) : AssetFiles::attentionIcon),
                         QPoint(x + (i % 4) * 20, row + 40 + (i / 4) * 16));
    int bx = x;
    for (const QString& skin : AssetFiles::skinsOf(&ColorScheme::button))
        for (const QString& button : {AssetFiles::buttonReleased(skin), AssetFiles::buttonPressed(skin)}) {
            raster::drawOver(sheet, load(dir, button), QPoint(bx, row + 80));
            bx += 18;
        }
    const QImage scaled = sheet.scaled(sheet.size() * kScale);
    if (!scaled.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("cannot write " + png.string());
    makeReadableByAll(png);
}
