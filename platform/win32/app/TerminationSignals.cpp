// SPDX-License-Identifier: MIT
#include "platform/Backend.h"
#include "platform/win32/app/ProgramWindow.h"

#include "platform/win32/WindowsApi.h"

namespace platform {

namespace {

std::function<void()>& arrivedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Ctrl+C, Ctrl+Break and the closing of the console that started the program arrive on a thread of their own:
// the end runs from the event loop.
BOOL WINAPI consoleEvent(DWORD)
{
    win32::Post([] { arrivedHandler()(); });
    return TRUE;
}

} // namespace

void backend::onTerminationSignal(std::function<void()> arrived)
{
    arrivedHandler() = std::move(arrived);
    SetConsoleCtrlHandler(consoleEvent, TRUE);
}

} // namespace platform
