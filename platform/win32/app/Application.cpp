// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/Backend.h"

#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/window/DialogWindow.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

// Nothing lives as long as the program here: the COM apartment that WIC needs is made when it is first needed.
struct Application::Native {};

Application::Application(int&, char**, const std::string&)
    : native(std::make_unique<Native>())
{
    win32::ProgramWindow();
}

// Icons left in the tray by an End that ran no unload handler go with the program.
Application::~Application() { backend::removeAllTrayIcons(); }

int Application::exec()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (win32::HandleDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

struct Headless::Native {};

Headless::Headless(int&, char**)
    : native(std::make_unique<Native>())
{
}

Headless::~Headless() = default;

// Windows takes no options of its own from a program's command line.
std::span<const PlatformOption> PlatformOptions() { return {}; }

// No file name holds a "?".
std::string_view PlatformHelpWord() { return "/?"; }

void RunLater(int milliseconds, std::function<void()> task) { win32::RunOnce(milliseconds, std::move(task)); }

} // namespace platform
