#include "platform/X11Display.h"

#include "platform/Fatal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <xcb/xcb.h>

#include <cstring>

namespace platform {

namespace {

// The value of one of Qt's own options on the command line (-name VALUE, or --name VALUE), or none.
const char* qtOption(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

} // namespace

void RequireX11Display(int argc, char** argv)
{
    const char* const platformOption = qtOption(argc, argv, "platform");
    if (!platformOption && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    const QByteArray chosen = platformOption ? QByteArray(platformOption) : qgetenv("QT_QPA_PLATFORM");
    if (chosen != "xcb" && !chosen.startsWith("xcb:"))
        return;
    // Qt's own attempt ends in an abort; a look of ours first ends plainly.
    xcb_connection_t* const connection = xcb_connect(qtOption(argc, argv, "display"), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable)
        return;
    // The message names the program as Qt would once it runs: by its file name.
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    Fatal(QStringLiteral("needs an X11 display; on Wayland, XWayland"));
}

} // namespace platform
