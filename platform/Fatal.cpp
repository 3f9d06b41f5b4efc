#include "platform/Fatal.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

bool isEnding = false;
std::function<void(const QString&)> testHandler;

bool hasDisplay()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

bool ending() { return isEnding; }

void setFatalHandlerForTesting(std::function<void(const QString&)> handler) { testHandler = std::move(handler); }

void Fatal(const QString& message)
{
    if (testHandler)
        testHandler(message);
    isEnding = true;
    std::fprintf(stderr, "zorplet2: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (hasDisplay())
        QMessageBox::critical(nullptr, QStringLiteral("Zorplet 2"), message);
    // Exit without running destructors: the event loop is still on the stack below us.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
