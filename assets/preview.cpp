#include "preview.h"

#include "file_modes.h"
#include "layout.h"
#include "outline.h"
#include "raster.h"

#include "face/ColorSchemes.h"

#include <QImageReader>

#include <stdexcept>
#include <string>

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

QImage front(const fs::path& dir, const char* name, const char* buttons, int litIcon, int frame)
{
    QImage window = raster::blank(QSize(layout::kWindowWidth, layout::kWindowHeight), layout::kBackColour);
    raster::drawOver(window, load(dir / "images" / "screen.gif"), layout::kScreen.topLeft());
    raster::drawOver(window, load(dir / "chars" / ("char000" + std::to_string(frame) + ".gif")),
                     layout::kCharacterAt);
    raster::drawOver(window, load(dir / "images" / ("icon" + std::to_string(litIcon) + ".gif")),
                     layout::kIcons[litIcon].at);
    raster::drawOver(window, load(dir / "front" / (std::string(name) + ".gif")), layout::kFrontAt);
    for (size_t i = 0; i < layout::kButtonsAt.size(); ++i)
        raster::drawOver(window, load(dir / "buttons" / (buttons + std::to_string(i == 1 ? 1 : 0) + ".gif")),
                         layout::kButtonsAt[i]);
    cutToOutline(window);
    return window;
}

QImage back(const fs::path& dir, const char* name, bool resetPressed)
{
    QImage window = raster::blank(QSize(layout::kWindowWidth, layout::kWindowHeight), layout::kBackColour);
    raster::drawOver(window, load(dir / "back" / (std::string(name) + ".gif")), layout::kBackAt);
    raster::drawOver(window, load(dir / "images" / (resetPressed ? "reset1.gif" : "reset0.gif")), layout::kResetAt);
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
    for (const char* name : {"icons/char0000.ico", "icons/char0001.ico", "chars/char0000.gif", "chars/char0001.gif"}) {
        raster::drawOver(sheet, load(dir / name), QPoint(x, row));
        x += 36;
    }
    for (int i = 0; i < 8; ++i)
        raster::drawOver(sheet, load(dir / "images" / ("icon" + std::to_string(i) + ".gif")),
                         QPoint(x + (i % 4) * 20, row + 40 + (i / 4) * 16));
    int bx = x;
    for (const char* name : {"yellow0", "yellow1", "white0", "white1", "black0", "black1"}) {
        raster::drawOver(sheet, load(dir / "buttons" / (std::string(name) + ".gif")), QPoint(bx, row + 80));
        bx += 18;
    }
    const QImage scaled = sheet.scaled(sheet.size() * kScale);
    if (!scaled.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("cannot write " + png.string());
    makeReadableByAll(png);
}
