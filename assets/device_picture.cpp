// SPDX-License-Identifier: MIT
#include "device_picture.h"

#include "file_modes.h"
#include "layout.h"
#include "outline.h"
#include "raster.h"
#include "window_faces.h"

#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kScale = 2;
constexpr int kGap = 8;

// The part of the window that its outline shows.
QRect shownPart()
{
    QRect shown;
    for (int y = 0; y < layout::kWindowHeight; ++y)
        for (int x = 0; x < layout::kWindowWidth; ++x)
            if (outline::inWindow(x, y))
                shown |= QRect(x, y, 1, 1);
    return shown;
}

} // namespace

void writeDevicePicture(const fs::path& dir, const fs::path& png)
{
    // Each front with the next menu icon lit, as button A steps the cursor, and the character's frames in turn.
    std::vector<QImage> windows;
    for (int i = 0; i < int(ColorSchemes.size()); ++i)
        windows.push_back(window_faces::front(dir, ColorSchemes[i], i, i % 2, window_faces::kNoButton, raster::kClear));
    windows.push_back(window_faces::back(dir, ColorSchemes[0], false, raster::kClear));

    const QRect shown = shownPart();
    const int count = int(windows.size());
    QImage picture = raster::blank(QSize(count * shown.width() + (count - 1) * kGap, shown.height()));
    for (int i = 0; i < count; ++i)
        raster::drawOver(picture, windows[i].copy(shown), QPoint(i * (shown.width() + kGap), 0));
    // Qt's plain scaling repeats pixels, with no smoothing.
    const QImage scaled = picture.scaled(picture.size() * kScale);
    if (!scaled.save(QString::fromStdString(png.string()), "PNG"))
        throw std::runtime_error("cannot write " + png.string());
    makeReadableByAll(png);
}
