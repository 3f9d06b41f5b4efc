// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "core/Form1.h"
#include "platform/App.h"
#include "platform/Sound.h"
#include "platform/TerminationSignals.h"
#include "platform/X11Display.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    platform::RequireX11Display(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORPLET_APP_ID));
    platform::setProgramTitle(QStringLiteral("Zorplet 2"));
    // The device lives in the tray: closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    Form1 device;
    // A signal to end closes the device as a window manager does, so its unload sequence runs.
    platform::EndOnTerminationSignals([&device] { device.window()->close(); });
    device.Form_Load();
    // The audio libraries load once the device is up and its tray icon in place, so that loading them keeps
    // neither waiting; a sound asked for sooner loads them itself.
    constexpr int soundModuleDelayMs = 250;
    QTimer::singleShot(soundModuleDelayMs, &platform::PrepareSound);
    return QApplication::exec();
}
