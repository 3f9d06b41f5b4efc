// SPDX-License-Identifier: MIT
#include "check/PictureRules.h"

#include "face/ControlTable.h"
#include "platform/Region.h"
#include "platform/Twips.h"
#include "shell/Outline.h"

#include <QRegion>

namespace {

// The outline as the window shows it: cut by the window's edges.
QRegion visibleOutline()
{
    const QRect window(0, 0, platform::twipsToPixels(Form1Width), platform::twipsToPixels(Form1Height));
    return platform::RegionPixels(CreateOutlineRgn()) & window;
}

// The pixels of a picture that break one rule, and the first of them in the picture's own coordinates.
struct Breaches {
    int count = 0;
    QPoint first;

    void add(int x, int y)
    {
        if (count++ == 0)
            first = QPoint(x, y);
    }

    QString describe(const QString& rule) const
    {
        const QString at = QStringLiteral("%1, %2").arg(first.x()).arg(first.y());
        const QString where = count == 1 ? QStringLiteral("1 pixel, at ") + at
                                         : QStringLiteral("%1 pixels, the first at %2").arg(count).arg(at);
        return QStringLiteral("%1 (%2)").arg(rule, where);
    }
};

bool opaque(const QImage& picture, int x, int y) { return qAlpha(picture.pixel(x, y)) == 255; }
bool clear(const QImage& picture, int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; }

} // namespace

QStringList PictureProblems(const SkinFile& file, const QImage& picture)
{
    if (picture.size() != file.place.size())
        return {QStringLiteral("The picture is %1 x %2 pixels; the face is laid out for %3 x %4")
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(file.place.width())
                    .arg(file.place.height())};
    if (file.kind != SkinFile::FrontFace && file.kind != SkinFile::BackFace)
        return {};

    // The screen and what lies on it show only through the front face's window over the LCD.
    const QRect lcdWindow = ControlPixels("ZorpScr");
    static const QRegion outline = visibleOutline();
    Breaches overWindow;
    Breaches overShell;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint inWindow = file.place.topLeft() + QPoint(x, y);
            if (file.kind == SkinFile::FrontFace && lcdWindow.contains(inWindow)) {
                if (!clear(picture, x, y))
                    overWindow.add(x, y);
            } else if (outline.contains(inWindow) && !opaque(picture, x, y)) {
                overShell.add(x, y);
            }
        }
    QStringList problems;
    if (overWindow.count)
        problems << overWindow.describe(QStringLiteral("The picture is not transparent over the LCD window"));
    if (overShell.count)
        problems << overShell.describe(QStringLiteral("The picture is not opaque inside the outline"));
    return problems;
}
