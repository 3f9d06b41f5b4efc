// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace platform {

// A folder of the program's own laid out as an icon theme, for trays that look an icon up by its name in the folder
// a StatusNotifier item names (IconThemePath) and draw the picture of their own size from it: some trays keep only
// the largest picture of an item's IconPixmap and smooth it down. Each icon is written once, a PNG picture of each
// of its sizes as hicolor/WxH/apps/NAME.png, each of twice the size of another one also as that one's for a screen
// at twice the scale (hicolor/wxh@2/apps/NAME.png), and its largest as NAME.png, which a tray takes where the theme has
// no size of the icon for it. An icon's name follows from its pixels, so a tray that keeps icons by name never shows an
// old one. The folder goes with the object, and with the program wherever it ends through exit() (as Qt's end on a
// lost X display does). The folder's name holds the process id, and the program holds a lock on a file in it while
// it lives, so that a later start can tell the folder of a copy that ended without a word (a SIGKILL).
class TrayIconTheme {
public:
    TrayIconTheme();
    ~TrayIconTheme();
    TrayIconTheme(const TrayIconTheme&) = delete;
    TrayIconTheme& operator=(const TrayIconTheme&) = delete;

    // Removes the folders that copies of this program which no longer run left behind: those whose lock no process
    // holds and whose copy is gone.
    static void sweepLeftovers();

    // The folder, or empty where none could be made.
    QString path() const;
    // The name in the folder of the icon of these pictures (each size once), written there first if it is not yet;
    // empty where it cannot be.
    QString nameOf(const QList<QImage>& images);

    // A folder of the theme: pictures of a size, at a scale (their pixels are that many times the size).
    struct ThemeFolder {
        QSize size;
        int scale = 1;
        bool operator==(const ThemeFolder&) const = default;
    };

private:
    bool usable() const;
    bool write(const QList<QImage>& images, const QString& name);
    bool writeIndex() const;

    QTemporaryDir folder;
    int lock = -1;
    QSet<QString> written;
    QList<ThemeFolder> themeFolders;
};

} // namespace platform
