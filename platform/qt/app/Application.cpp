// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/qt/Convert.h"
#include "platform/qt/app/X11Display.h"
#include "platform/qt/tray/TrayIconTheme.h"

#include <QApplication>
#include <QTimer>

#include <optional>

namespace platform {

struct Application::Native {
    std::optional<QApplication> application;
};

Application::Application(int& argc, char** argv, const std::string& desktopId)
    : native(std::make_unique<Native>())
{
    RequireX11Display(argc, argv);
    SendWindowPixelsOverSocket();
    native->application.emplace(argc, argv);
    QGuiApplication::setDesktopFileName(qt::toQString(desktopId));
    QApplication::setQuitOnLastWindowClosed(false);
    TrayIconTheme::sweepLeftovers();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

// Qt's readers of pictures and the sound module need an application, but none that opens a display.
struct Headless::Native {
    std::optional<QCoreApplication> application;
};

Headless::Headless(int& argc, char** argv)
    : native(std::make_unique<Native>())
{
    native->application.emplace(argc, argv);
}

Headless::~Headless() = default;

// The options that Qt's application classes and its X11 platform take out of the command line themselves.
std::span<const PlatformOption> PlatformOptions()
{
    static constexpr PlatformOption options[] = {
        {"platform", true},
        {"platformpluginpath", true},
        {"platformtheme", true},
        {"plugin", true},
        {"qwindowgeometry", true},
        {"geometry", true},
        {"qwindowtitle", true},
        {"title", true},
        {"qwindowicon", true},
        {"icon", true},
        {"session", true},
        {"reverse", false},
        {"testability", false},
        {"qmljsdebugger", true},
        {"style", true},
        {"stylesheet", true},
        {"widgetcount", false},
        {"display", true},
        {"name", true},
        {"visual", true},
        {"nograb", false},
        {"dograb", false},
    };
    return options;
}

// "/?" is a path here.
std::string_view PlatformHelpWord() { return {}; }

void RunLater(int milliseconds, std::function<void()> task) { QTimer::singleShot(milliseconds, std::move(task)); }

} // namespace platform
