// SPDX-License-Identifier: MIT
// The program's entry on Windows: the command line as Windows keeps it, in UTF-16, reaches the program as UTF-8,
// so that no argument is lost to the ANSI code page; and a program started from a console writes its answers
// (--help, --version, --check) there, though Windows gives a windowed program no console of its own.

#include "platform/win32/Wide.h"

#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <string>
#include <vector>

// The program's own main, renamed for this build.
int ZorpletMain(int argc, char** argv);

namespace {

bool hasHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Standard streams that the starter redirected stay as they are; the others go to the starter's console.
void attachParentConsole()
{
    const bool output = hasHandle(STD_OUTPUT_HANDLE);
    const bool error = hasHandle(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace

int wmain(int argc, wchar_t** wideArgv)
{
    attachParentConsole();
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(platform::win32::narrow(wideArgv[i]));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return ZorpletMain(argc, argv.data());
}
