// SPDX-License-Identifier: MIT
// The entry of the windowed zorplet2.exe: the command line reaches the program as UTF-8; and the program started
// from a console writes its answers (--help, --version, --check) there, though Windows gives a windowed program no
// console of its own. A prompt runs the console twin zorplet2.com instead, which waits for the answers
// (ConsoleEntry.cpp); this one serves the program file named as it is, from a script or a shortcut.

#include "platform/win32/app/Arguments.h"

#include "platform/win32/WindowsApi.h"

#include <cstdio>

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
    platform::win32::Utf8Arguments arguments(argc, wideArgv);
    return ZorpletMain(argc, arguments.argv());
}
