// SPDX-License-Identifier: MIT
#include "platform/qt/tray/TrayIconTheme.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

// Trays run as the same user: its runtime folder, which the session's end clears, or else the folder for
// temporary files.
QString folderTemplate()
{
    // The runtime folder counts only if the variable is set and the folder it names exists.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
    // QTemporaryDir puts random characters in place of the six X's, so programs running at once
    // get a folder each.
    return base + QStringLiteral("/%1-tray-XXXXXX").arg(QCoreApplication::applicationName());
}

QString sizeFolder(QSize size) { return QStringLiteral("hicolor/%1x%2/apps").arg(size.width()).arg(size.height()); }

} // namespace

// The member makes the folder on the disk here. A failure throws nothing: it shows as an invalid
// folder, for which path() and nameOf() give empty strings.
TrayIconTheme::TrayIconTheme()
    : folder(folderTemplate())
{
}

QString TrayIconTheme::path() const { return folder.isValid() ? folder.path() : QString(); }

QString TrayIconTheme::nameOf(const QList<QImage>& images)
{
    if (!folder.isValid() || images.isEmpty())
        return {};
    QCryptographicHash pixels(QCryptographicHash::Sha1);
    for (const QImage& image : images) {
        // The size goes into the digest before the pixels, or pictures with the same bytes in
        // another shape, such as 2x8 and 4x4 of one colour, would share a name.
        const int size[] = {image.width(), image.height()};
        pixels.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
        pixels.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // The first 16 hex digits of the digest, 64 bits, tell the icons apart.
    const QString name =
        QStringLiteral("%1-tray-%2")
            .arg(QCoreApplication::applicationName(), QString::fromLatin1(pixels.result().toHex().left(16)));
    if (written.contains(name))
        return name;
    // A name is recorded only after all its files are written, so an icon that failed is tried
    // again at the next call.
    if (!write(images, name))
        return {};
    written << name;
    return name;
}

bool TrayIconTheme::write(const QList<QImage>& images, const QString& name)
{
    const QDir root(folder.path());
    bool newSize = false;
    for (const QImage& image : images) {
        const QString sub = sizeFolder(image.size());
        if (!root.mkpath(sub) || !image.save(root.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png"))))
            return false;
        // The sizes gather over all icons, as the one index serves them all; an icon that brings
        // no new size leaves the index alone.
        if (!sizes.contains(image.size())) {
            sizes << image.size();
            newSize = true;
        }
    }
    // nameOf() has turned an empty list away, so there is a largest picture to take; of equal
    // areas the first wins.
    const QImage largest = *std::max_element(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
        return a.width() * a.height() < b.width() * b.height();
    });
    return largest.save(root.filePath(name + QStringLiteral(".png"))) && (!newSize || writeIndex());
}

// The theme's folders, each of one size; a tray scales from the nearest where none has its own.
bool TrayIconTheme::writeIndex() const
{
    QStringList folders;
    // The index names its folders relative to hicolor: "hicolor/22x22/apps" becomes "22x22/apps".
    for (const QSize& size : sizes)
        folders << sizeFolder(size).mid(QStringLiteral("hicolor/").size());
    QString index = QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=%1\n").arg(folders.join(QLatin1Char(',')));
    for (qsizetype i = 0; i < sizes.size(); ++i)
        index += QStringLiteral("\n[%1]\nSize=%2\nContext=Applications\nType=Fixed\n")
                     .arg(folders[i])
                     .arg(sizes[i].height());
    // QSaveFile puts the new index in place only at commit, so a tray reading meanwhile finds the
    // old or the new one, not a part.
    QSaveFile file(QDir(folder.path()).filePath(QStringLiteral("hicolor/index.theme")));
    return file.open(QIODevice::WriteOnly) && file.write(index.toUtf8()) == index.toUtf8().size() && file.commit();
}

} // namespace platform
