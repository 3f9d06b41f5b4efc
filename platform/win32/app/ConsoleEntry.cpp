// SPDX-License-Identifier: MIT
// The entry of zorplet2.com, the console twin of the windowed program beside it. A command prompt that is given
// "zorplet2" runs the twin, and waits for it as for any console program: the twin answers what the command line
// asks of the program (its help, also as "/?", its version, the check of the asset folders, or a mistake) on the
// prompt's console with its exit status, and otherwise starts the windowed program with the same arguments, without
// waiting for it, as a prompt does not wait for a windowed program.

#include "CommandLine.h"
#include "platform/App.h"
#include "platform/StandardStreams.h"
#include "platform/win32/app/Arguments.h"

#include "platform/win32/WindowsApi.h"

#include <string>

namespace {

// One argument as the C runtime and CommandLineToArgvW read it back: as it is when that is one word without quotes;
// else in quotes, each quote in it escaped by a backslash, and the backslashes before a quote or the closing quote
// doubled.
std::wstring quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        text += c;
        backslashes = 0;
    }
    text.append(2 * backslashes, L'\\');
    return text + L'"';
}

// The windowed program is the one in the twin's own folder, named by its full path: neither the current folder nor
// PATH can put another in its place.
int startWindowedProgram(int argc, wchar_t** wideArgv)
{
    using platform::win32::widen;
    const std::wstring program = widen(platform::ProgramDirectory() + "\\" ZORPLET_PROGRAM_FILE);
    std::wstring commandLine = L"\"" + program + L"\"";
    for (int i = 1; i < argc; ++i)
        commandLine += L" " + quoted(wideArgv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        const std::string reason = platform::win32::errorText(GetLastError());
        platform::WriteStandard(platform::StandardStream::Error,
                                ZORPLET_PROGRAM_NAME ": Cannot start " + platform::win32::narrow(program) + ": "
                                    + reason + ".\n");
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** wideArgv)
{
    platform::win32::Utf8Arguments arguments(argc, wideArgv);
    if (const std::optional<int> status = AnswerCommandLine(argc, arguments.argv()))
        return *status;
    return startWindowedProgram(argc, wideArgv);
}
