// SPDX-License-Identifier: MIT
#include "platform/App.h"

#include "platform/Journal.h"
#include "platform/Twips.h"
#include "platform/qt/Convert.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
std::string programTitle;
std::string testDirectory;
std::function<void()> testEnd;

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
} // namespace

std::string ProgramDirectory()
{
    if (!testDirectory.empty())
        return testDirectory;
#ifdef Q_OS_LINUX
    // The kernel's own record of the running program file, with every link resolved. The link itself is
    // opened once, which spares the walk through /proc at every call; the kernel still works out its target
    // at each read, so a renamed or moved program folder is seen at once.
    static const int exeLink = open("/proc/self/exe", O_PATH | O_NOFOLLOW | O_CLOEXEC);
    char path[4096];
    const ssize_t length = exeLink < 0 ? -1 : readlinkat(exeLink, "", path, sizeof path);
    if (length > 0 && length < static_cast<ssize_t>(sizeof path)) {
        const std::string file(path, static_cast<std::size_t>(length));
        return file.substr(0, std::max<std::size_t>(file.rfind('/'), 1));
    }
#endif
    return qt::toStd(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

void setProgramDirectoryForTesting(const std::string& directory) { testDirectory = directory; }

std::string ProgramTitle() { return programTitle; }
void setProgramTitle(const std::string& title) { programTitle = title; }

float ScreenWidth() { return pixelsToTwips(screenGeometry().width()); }
float ScreenHeight() { return pixelsToTwips(screenGeometry().height()); }
Point ScreenOrigin() { return qt::fromQPoint(screenGeometry().topLeft()); }

void DoEvents() { QCoreApplication::processEvents(); }

void End()
{
    Journal::write([&] { return std::string("End"); });
    if (testEnd) {
        testEnd();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void setEndHandlerForTesting(std::function<void()> handler) { testEnd = std::move(handler); }

} // namespace platform
