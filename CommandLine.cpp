// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "check/AssetCheck.h"
#include "platform/App.h"
#include "platform/Application.h"
#include "platform/StandardStreams.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Sorts the command line into a request, then answers it or leaves it to the application. Parsing
// only collects flags, arguments and the text of a mistake; it prints nothing. The answer then
// takes its cases in a fixed order: mistake, surplus argument, nothing asked, help, version,
// check. Only the check sets up the platform, and without a display.
struct Request {
    bool help = false;
    bool version = false;
    bool check = false;
    std::vector<std::string> arguments;
    std::string mistake;
};

// Expects the name without its dashes. The result is false both for an unknown option and for one
// that takes no value, so known tells the two apart.
bool takesValue(const std::string& name, bool& known)
{
    for (const platform::PlatformOption& option : platform::PlatformOptions())
        if (name == option.name) {
            known = true;
            return option.takesValue;
        }
    known = false;
    return false;
}

// Words after one dash or two are options, the program's own and the platform's ("-platform xcb", "--check"), a value
// either after "=" or as the next word, and the platform's own word for the help ("/?") is --help; after "--" every
// word is an argument.
Request parse(int argc, char** argv)
{
    Request request;
    std::vector<std::string> unknown;
    bool optionsEnd = false;
    const std::string_view helpWord = platform::PlatformHelpWord();
    for (int index = 1; index < argc; ++index) {
        const std::string word = argv[index];
        // Comes before the test for a dash, which would take "/?" for an argument. If the
        // platform's word is empty, an empty word on the command line must not match it.
        if (!optionsEnd && !helpWord.empty() && word == helpWord) {
            request.help = true;
            continue;
        }
        if (optionsEnd || word.size() < 2 || word[0] != '-') {
            request.arguments.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnd = true;
            continue;
        }
        const std::string written = word.substr(0, word.find('='));
        // "--platform=xcb" gives written "--platform" and name "platform", as does
        // "-platform=xcb". For "-=x" written is only "-", so written[1] is the string's closing
        // null and the name is empty, hence unknown.
        const std::string name = written.substr(written[1] == '-' ? 2 : 1);
        const bool hasValue = written.size() != word.size();
        bool* const flag = name == "h" || name == "help" ? &request.help
            : name == "v" || name == "version"           ? &request.version
            : name == "check"                            ? &request.check
                                                         : nullptr;
        bool known = flag != nullptr;
        const bool valued = !flag && takesValue(name, known);
        // A valued option without "=" moves index on to its value, so the loop skips that word; if
        // index reaches argc, the value is missing. Of several mistakes found here, the last one
        // is reported.
        if (!known)
            unknown.push_back(name);
        else if (!valued && hasValue)
            request.mistake = "Unexpected value after '" + written + "'.";
        else if (valued && !hasValue && ++index == argc)
            request.mistake = "Missing value after '" + written + "'.";
        else if (flag)
            *flag = true;
    }
    // Unknown options are reported together, and only when there is no other mistake: "-a --b=1"
    // gives "Unknown options: a, b."
    if (request.mistake.empty() && unknown.size() == 1) {
        request.mistake = "Unknown option '" + unknown.front() + "'.";
    } else if (request.mistake.empty() && unknown.size() > 1) {
        std::string names;
        for (const std::string& name : unknown)
            names += (names.empty() ? "" : ", ") + name;
        request.mistake = "Unknown options: " + names + ".";
    }
    return request;
}

const std::string programName = ZORPLET_PROGRAM_NAME;

// Status 2 keeps a bad command line apart from the 1 of a failed check. The text passed in ends
// with its own full stop, since the hint follows directly.
int mistake(const std::string& what)
{
    platform::WriteStandard(platform::StandardStream::Error,
                            programName + ": " + what + " Try '" + programName + " --help'.\n");
    return 2;
}

// The help after its usage line: the program's own options and argument, and what each does.
constexpr char HelpText[] = "An egg-shaped virtual pet that lives in the tray.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     Displays this help.\n"
                            "  -v, --version  Displays version information.\n"
                            "  --check        Checks the pictures and sounds in the asset folders of DIR,\n"
                            "                 without a display: one line per problem, then a summary. Exit\n"
                            "                 status 0 when all is well, 1 otherwise.\n"
                            "\n"
                            "Arguments:\n"
                            "  DIR            With --check: the folder that holds the asset folders; the\n"
                            "                 program's own by default.\n";

void writeOutput(const std::string& text) { platform::WriteStandard(platform::StandardStream::Output, text); }

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    const Request request = parse(argc, argv);
    if (!request.mistake.empty())
        return mistake(request.mistake);
    // Comes before the help and the version, so "--help DIR" is a mistake while "--check DIR" is
    // not.
    if (request.arguments.size() > (request.check ? 1u : 0u))
        return mistake("Unexpected argument '" + request.arguments.back() + "'.");
    if (!request.help && !request.version && !request.check)
        return std::nullopt;
    // Help wins when several flags are set. It can only be set by a word after argv[0], so argv[0]
    // exists here.
    if (request.help) {
        writeOutput("Usage: " + std::string(argv[0]) + " [options] [--check [DIR]]\n" + HelpText);
        return 0;
    }
    if (request.version) {
        writeOutput(programName + ' ' + ZORPLET_VERSION + '\n');
        return 0;
    }
    // The readers of pictures and sounds need the platform, but no display.
    const platform::Headless headless(argc, argv);
    return CheckAssets(request.arguments.empty() ? platform::ProgramDirectory() : request.arguments.front());
}
