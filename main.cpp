// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "core/Form1.h"
#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "platform/TerminationSignals.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    platform::Application application(argc, argv, ZORPLET_APP_ID);
    platform::setProgramTitle("Zorplet 2");

    Form1 device;
    // A signal to end closes the device as a window manager does, so its unload sequence runs.
    platform::EndOnTerminationSignals([&device] { device.close(); });
    device.Form_Load();
    // The audio libraries load once the device is up and its tray icon in place, so that loading them keeps
    // neither waiting; a sound asked for sooner loads them itself.
    constexpr int soundModuleDelayMs = 250;
    platform::RunLater(soundModuleDelayMs, &platform::PrepareSound);
    return application.exec();
}
