// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/App.h"
#include "platform/qt/Convert.h"
#include "platform/qt/window/FormWindow.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::backend {

namespace {

bool hasDisplay()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

// Qt's application name: the program file's name unless the program gives itself another.
std::string programName() { return QCoreApplication::applicationName().toLocal8Bit().toStdString(); }

// The box belongs to the form's window, so the window manager keeps it above that window, in the topmost layer too.
void showFatalMessage(const std::string& message)
{
    if (!hasDisplay())
        return;
    const Form* form = shownForm();
    QMessageBox::critical(form ? form->window() : nullptr, qt::toQString(ProgramTitle()), qt::toQString(message));
}

} // namespace platform::backend
