// SPDX-License-Identifier: MIT
#include "window_faces.h"

#include "asset_set.h"
#include "layout.h"
#include "outline.h"
#include "raster.h"

#include "face/AssetFiles.h"

#include <QImageReader>

#include <stdexcept>

namespace fs = std::filesystem;

namespace window_faces {

namespace {

// Composes the window's front and back from asset files. Each starts as a full window in the
// background colour, takes its pictures from the rearmost to the foremost, and is cut to the
// outline last, so that nothing drawn spills past it. load gives 32-bit pictures or throws, so an
// unreadable file stops the whole composition.
QImage blankWindow() { return raster::blank(QSize(layout::kWindowWidth, layout::kWindowHeight), layout::kBackColour); }

void cutToOutline(QImage& window, QRgb outside)
{
    // The pixels are set directly rather than drawn over, so a clear outside colour really makes
    // them clear.
    raster::paintWhere(
        window, [](int x, int y) { return !outline::inWindow(x, y); }, [outside](int, int) { return outside; });
}

} // namespace

QImage load(const fs::path& path)
{
    QImageReader reader(QString::fromStdString(path.string()));
    const QImage image = reader.read();
    // A failed read gives a null image; the reader still holds the reason, which goes into the
    // message.
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.string() + ": " + reader.errorString().toStdString());
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage load(const fs::path& dir, const std::string& relative) { return load(assetFile(dir, relative)); }

QImage front(const fs::path& dir, const ColorScheme& scheme, int litIcon, int frame, int pressedButton, QRgb outside)
{
    const std::string skin = scheme.button;
    QImage window = blankWindow();
    // Screen, character and icon come before the front, which covers them wherever it is opaque.
    raster::drawOver(window, load(dir, AssetFiles::screen), layout::kScreen.topLeft());
    raster::drawOver(window, load(dir, AssetFiles::characterFrame[frame]), layout::kCharacterAt);
    // The same index picks the file and its place, so it must be valid for both.
    raster::drawOver(window, load(dir, AssetFiles::menuIcon(litIcon)), layout::kIcons[litIcon].at);
    raster::drawOver(window, load(dir, AssetFiles::front(scheme.front)), layout::kFrontAt);
    // At most one button shows pressed; an index that matches none, such as -1, leaves them all
    // released.
    for (int i = 0; i < int(layout::kButtonsAt.size()); ++i)
        raster::drawOver(
            window, load(dir, i == pressedButton ? AssetFiles::buttonPressed(skin) : AssetFiles::buttonReleased(skin)),
            layout::kButtonsAt[i]);
    cutToOutline(window, outside);
    return window;
}

QImage back(const fs::path& dir, const ColorScheme& scheme, bool resetPressed, QRgb outside)
{
    QImage window = blankWindow();
    raster::drawOver(window, load(dir, AssetFiles::back(scheme.back)), layout::kBackAt);
    // Drawn after the back picture, which would otherwise paint over the button.
    raster::drawOver(window, load(dir, resetPressed ? AssetFiles::resetPressed : AssetFiles::resetReleased),
                     layout::kResetAt);
    cutToOutline(window, outside);
    return window;
}

} // namespace window_faces
