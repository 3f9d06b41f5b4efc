// SPDX-License-Identifier: MIT
#include "platform/App.h"

#include "platform/Backend.h"
#include "platform/Twips.h"
#include "platform/qt/Convert.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#ifdef Q_OS_LINUX
#include "platform/qt/app/ProgramFolder.h"
#endif

namespace platform {

namespace {
// Answers questions about the program's surroundings through Qt and POSIX calls, and runs or ends
// the event loop. The screen functions share one helper that asks for the primary screen at each
// call; without a screen it gives an empty rectangle at 0,0.
QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
} // namespace

std::string backend::programFolder()
{
#ifdef Q_OS_LINUX
    if (std::optional<std::string> folder = qt::programFolder())
        return std::move(*folder);
#endif
    return qt::toStd(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

// An empty result means a folder. stat follows links, so a link to a folder passes; ENOTDIR, as
// for "/a/file/x" where "file" is a regular file, counts as not found.
std::string notAFolder(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? backend::FolderNotFound : std::strerror(errno);
    return S_ISDIR(info.st_mode) ? "" : backend::NotAFolder;
}

float ScreenWidth() { return pixelsToTwips(screenGeometry().width()); }
float ScreenHeight() { return pixelsToTwips(screenGeometry().height()); }
Point ScreenOrigin() { return qt::fromQPoint(screenGeometry().topLeft()); }

void DoEvents() { QCoreApplication::processEvents(); }

void backend::endEventLoop()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Only tells the loop to stop: exec() returns 0 after control gets back to it.
    QCoreApplication::exit(0);
}

} // namespace platform
