// SPDX-License-Identifier: MIT
#include "platform/qt/tray/TrayIconTheme.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

namespace {

const QString LockName = QStringLiteral(".lock");

// Trays run as the same user: its runtime folder, which the session's end clears, or else the folder for
// temporary files.
QString folderBase()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
}

// The start of every folder's name, before the process id.
QString folderPrefix() { return QCoreApplication::applicationName() + QStringLiteral("-tray-"); }

QString folderTemplate()
{
    return QStringLiteral("%1/%2%3-XXXXXX").arg(folderBase(), folderPrefix()).arg(QCoreApplication::applicationPid());
}

void removeLiveFolders();

// The folders of the themes alive now, for an end by exit(), which runs no destructor of the objects on the stack.
// The removal is registered after the list is made, so that it runs before the list goes.
std::vector<std::string>& liveFolders()
{
    static std::vector<std::string> folders;
    [[maybe_unused]] static const bool removedAtExit = std::atexit(removeLiveFolders) == 0;
    return folders;
}

void removeLiveFolders()
{
    for (const std::string& path : liveFolders()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

// Whether the folder is one of ours whose program ended: no process holds the lock in it, and the process of the id
// in its name is gone, or the folder is older than a program takes to lock it after making it (the id is another
// process's now).
bool abandoned(const QString& path, qint64 pid)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid())
        return false;
    const int lock =
        ::open(QFile::encodeName(path + QLatin1Char('/') + LockName).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0 && errno != ENOENT)
        return false;
    if (lock >= 0) {
        const bool held = ::flock(lock, LOCK_EX | LOCK_NB) != 0;
        ::close(lock);
        if (held)
            return false;
    }
    const bool running = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    return !running || std::time(nullptr) - status.st_mtime > 10;
}

QString folderPath(const TrayIconTheme::ThemeFolder& folder)
{
    const QString scale = folder.scale == 1 ? QString() : QStringLiteral("@%1").arg(folder.scale);
    return QStringLiteral("hicolor/%1x%2%3/apps").arg(folder.size.width()).arg(folder.size.height()).arg(scale);
}

} // namespace

TrayIconTheme::TrayIconTheme()
    : folder(folderTemplate())
{
    if (!folder.isValid())
        return;
    // A folder without its lock would be taken for a dead copy's: none then.
    lock = ::open(QFile::encodeName(QDir(folder.path()).filePath(LockName)).constData(),
                  O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        lock = -1;
    }
    if (lock < 0) {
        folder.remove();
        return;
    }
    liveFolders().push_back(QFile::encodeName(folder.path()).toStdString());
}

TrayIconTheme::~TrayIconTheme()
{
    if (!usable())
        return;
    std::erase(liveFolders(), QFile::encodeName(folder.path()).toStdString());
    folder.remove();
    ::close(lock);
}

void TrayIconTheme::sweepLeftovers()
{
    const QDir base(folderBase());
    const QString prefix = folderPrefix();
    // Each name's start is compared as it stands: a name filter would page in the regular expression engine, some
    // 450 KB resident for the program's life (./bench.sh, resident_10s_shown).
    for (const QString& name : base.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix))
            continue;
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        if (isNumber && pid > 0 && abandoned(base.filePath(name), pid))
            QDir(base.filePath(name)).removeRecursively();
    }
}

bool TrayIconTheme::usable() const { return folder.isValid() && lock >= 0; }

QString TrayIconTheme::path() const { return usable() ? folder.path() : QString(); }

QString TrayIconTheme::nameOf(const QList<QImage>& images)
{
    if (!usable() || images.isEmpty())
        return {};
    QCryptographicHash pixels(QCryptographicHash::Sha1);
    for (const QImage& image : images) {
        const int size[] = {image.width(), image.height()};
        pixels.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
        pixels.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    const QString name =
        QStringLiteral("%1-tray-%2")
            .arg(QCoreApplication::applicationName(), QString::fromLatin1(pixels.result().toHex().left(16)));
    if (written.contains(name))
        return name;
    if (!write(images, name))
        return {};
    written << name;
    return name;
}

bool TrayIconTheme::write(const QList<QImage>& images, const QString& name)
{
    const QDir root(folder.path());
    bool newFolder = false;
    const auto save = [&](const ThemeFolder& where, const QImage& image) {
        const QString sub = folderPath(where);
        if (!root.mkpath(sub) || !image.save(root.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png"))))
            return false;
        if (!themeFolders.contains(where)) {
            themeFolders << where;
            newFolder = true;
        }
        return true;
    };
    for (const QImage& image : images) {
        if (!save({image.size(), 1}, image))
            return false;
        // A picture of twice the size of another one is that one's for a screen at twice the scale.
        const QSize half = image.size() / 2;
        if (image.size() == half * 2
            && std::any_of(images.begin(), images.end(), [&](const QImage& other) { return other.size() == half; }))
            if (!save({half, 2}, image))
                return false;
    }
    const QImage largest = *std::max_element(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
        return a.width() * a.height() < b.width() * b.height();
    });
    return largest.save(root.filePath(name + QStringLiteral(".png"))) && (!newFolder || writeIndex());
}

// The theme's folders, each of one size at one scale; a tray scales from the nearest where none has its own.
bool TrayIconTheme::writeIndex() const
{
    QStringList names;
    for (const ThemeFolder& each : themeFolders)
        names << folderPath(each).mid(QStringLiteral("hicolor/").size());
    QString index = QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=%1\n").arg(names.join(QLatin1Char(',')));
    for (qsizetype i = 0; i < themeFolders.size(); ++i) {
        index += QStringLiteral("\n[%1]\nSize=%2\n").arg(names[i]).arg(themeFolders[i].size.height());
        if (themeFolders[i].scale != 1)
            index += QStringLiteral("Scale=%1\n").arg(themeFolders[i].scale);
        index += QStringLiteral("Context=Applications\nType=Fixed\n");
    }
    QSaveFile file(QDir(folder.path()).filePath(QStringLiteral("hicolor/index.theme")));
    return file.open(QIODevice::WriteOnly) && file.write(index.toUtf8()) == index.toUtf8().size() && file.commit();
}

} // namespace platform
