// SPDX-License-Identifier: MIT
// The entry of the windowed zorplet2.exe: the command line reaches the program as UTF-8. Started from a console, the
// program writes its answers (--help, --version, --check) there (StandardStreams.cpp), though the prompt does not wait
// for it; a prompt given "zorplet2" runs the console twin zorplet2.com instead (ConsoleEntry.cpp).

#include "platform/win32/app/Arguments.h"

// The program's own main, renamed for this build.
int ZorpletMain(int argc, char** argv);

int wmain(int argc, wchar_t** wideArgv)
{
    platform::win32::Utf8Arguments arguments(argc, wideArgv);
    return ZorpletMain(argc, arguments.argv());
}
