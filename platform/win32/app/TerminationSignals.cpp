// SPDX-License-Identifier: MIT
#include "platform/TerminationSignals.h"

#include "platform/Fatal.h"
#include "platform/win32/app/ProgramWindow.h"

#include "platform/win32/WindowsApi.h"

#include <cstdlib>

namespace platform {

namespace {

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Ctrl+C, Ctrl+Break and the closing of the console that started the program arrive on a thread of their own:
// the end runs from the event loop.
BOOL WINAPI consoleEvent(DWORD)
{
    win32::Post([] {
        if (ending())
            std::_Exit(EXIT_FAILURE);
        endHandler()();
    });
    return TRUE;
}

} // namespace

void EndOnTerminationSignals(std::function<void()> end)
{
    endHandler() = std::move(end);
    SetConsoleCtrlHandler(consoleEvent, TRUE);
}

} // namespace platform
