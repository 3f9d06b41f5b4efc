// SPDX-License-Identifier: MIT
#include "platform/Fatal.h"

#include "platform/App.h"
#include "platform/qt/Convert.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

bool isEnding = false;
std::function<void(const std::string&)> testHandler;

bool hasDisplay()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

bool ending() { return isEnding; }

void setFatalHandlerForTesting(std::function<void(const std::string&)> handler) { testHandler = std::move(handler); }

void Fatal(const std::string& message)
{
    if (testHandler)
        testHandler(message);
    isEnding = true;
    // Qt's application name: the program file's name unless the program gives itself another.
    std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(), message.c_str());
    std::fflush(stderr);
    if (hasDisplay())
        QMessageBox::critical(nullptr, qt::toQString(ProgramTitle()), qt::toQString(message));
    // Exit without running destructors: the event loop is still on the stack below us.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
