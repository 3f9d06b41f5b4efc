// SPDX-License-Identifier: MIT
#include "platform/Fatal.h"

#include "platform/App.h"
#include "platform/win32/Wide.h"

#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

bool isEnding = false;
std::function<void(const std::string&)> testHandler;

// The program file's name, as the message on standard error starts.
std::string programName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring file(path, length);
    return win32::narrow(file.substr(file.find_last_of(L"\\/") + 1));
}

} // namespace

bool ending() { return isEnding; }

void setFatalHandlerForTesting(std::function<void(const std::string&)> handler) { testHandler = std::move(handler); }

void Fatal(const std::string& message)
{
    if (testHandler)
        testHandler(message);
    isEnding = true;
    std::fprintf(stderr, "%s: %s\n", programName().c_str(), message.c_str());
    std::fflush(stderr);
    MessageBoxW(nullptr, win32::widen(message).c_str(), win32::widen(ProgramTitle()).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    // Exit without running destructors: the event loop is still on the stack below us.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
