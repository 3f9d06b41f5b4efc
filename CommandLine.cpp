// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "check/AssetCheck.h"
#include "platform/App.h"
#include "platform/Application.h"
#include "platform/StandardStreams.h"

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program's own options and argument, in the order of its help: the names, and what each does.
struct HelpEntry {
    const char* names;
    const char* description;
};
constexpr HelpEntry OptionHelp[] = {
    {"-h, --help", "Displays this help."},
    {"-v, --version", "Displays version information."},
    {"--check",
     "Checks the pictures and sounds in the asset folders of DIR, without a display: one line per "
     "problem, then a summary. Exit status 0 when all is well, 1 otherwise."},
};
constexpr HelpEntry ArgumentHelp[] = {
    {"DIR", "With --check: the folder that holds the asset folders; the program's own by default."},
};

struct Request {
    bool help = false;
    bool version = false;
    bool check = false;
    std::vector<std::string> arguments;
    std::string mistake;
};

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
        const std::string name = written.substr(written[1] == '-' ? 2 : 1);
        const bool hasValue = written.size() != word.size();
        bool* const flag = name == "h" || name == "help" ? &request.help
            : name == "v" || name == "version"           ? &request.version
            : name == "check"                            ? &request.check
                                                         : nullptr;
        bool known = flag != nullptr;
        const bool valued = !flag && takesValue(name, known);
        if (!known)
            unknown.push_back(name);
        else if (!valued && hasValue)
            request.mistake = "Unexpected value after '" + written + "'.";
        else if (valued && !hasValue && ++index == argc)
            request.mistake = "Missing value after '" + written + "'.";
        else if (flag)
            *flag = true;
    }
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

int mistake(const std::string& what)
{
    platform::WriteStandard(platform::StandardStream::Error,
                            programName + ": " + what + " Try '" + programName + " --help'.\n");
    return 2;
}

// Standard output as a stream buffer of its own, handed on a line at a time: std::cout would bring the standard
// streams' set-up (eight streams and every locale facet) into each start of the program, and with it much of the C++
// library's code into memory.
class StandardOutput : public std::streambuf {
public:
    ~StandardOutput() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        pending += traits_type::to_char_type(c);
        if (c == '\n')
            sync();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending.append(text, std::size_t(count));
        if (const std::size_t end = pending.rfind('\n'); end != std::string::npos) {
            platform::WriteStandard(platform::StandardStream::Output, std::string_view(pending).substr(0, end + 1));
            pending.erase(0, end + 1);
        }
        return count;
    }
    int sync() override
    {
        if (!pending.empty())
            platform::WriteStandard(platform::StandardStream::Output, pending);
        pending.clear();
        return 0;
    }

private:
    std::string pending;
};

// One entry of the help: its names, then its description in words wrapped at 79 columns, in a column of its own.
void writeEntry(std::ostream& out, const HelpEntry& entry, std::size_t column)
{
    constexpr std::size_t lineLength = 79;
    std::string line = "  " + std::string(entry.names);
    line.resize(column, ' ');
    const std::string text = entry.description;
    bool lineHasWords = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        if (lineHasWords && line.size() + 1 + word.size() > lineLength) {
            out << line << '\n';
            line = std::string(column, ' ');
            lineHasWords = false;
        }
        line += (lineHasWords ? " " : "") + word;
        lineHasWords = true;
        at = end + 1;
    }
    out << line << '\n';
}

void writeHelp(std::ostream& out, const char* program)
{
    std::size_t widest = 0;
    for (const HelpEntry& entry : OptionHelp)
        widest = std::max(widest, std::string(entry.names).size());
    for (const HelpEntry& entry : ArgumentHelp)
        widest = std::max(widest, std::string(entry.names).size());
    const std::size_t column = 2 + widest + 2;
    out << "Usage: " << program << " [options] [--check [DIR]]\n"
        << "An egg-shaped virtual pet that lives in the tray.\n\nOptions:\n";
    for (const HelpEntry& entry : OptionHelp)
        writeEntry(out, entry, column);
    out << "\nArguments:\n";
    for (const HelpEntry& entry : ArgumentHelp)
        writeEntry(out, entry, column);
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    const Request request = parse(argc, argv);
    if (!request.mistake.empty())
        return mistake(request.mistake);
    if (request.arguments.size() > (request.check ? 1u : 0u))
        return mistake("Unexpected argument '" + request.arguments.back() + "'.");
    if (!request.help && !request.version && !request.check)
        return std::nullopt;
    // Made only to answer: a stream's locale alone sets up every locale facet.
    StandardOutput buffer;
    std::ostream out(&buffer);
    if (request.help) {
        writeHelp(out, argv[0]);
        return 0;
    }
    if (request.version) {
        out << programName << ' ' << ZORPLET_VERSION << '\n';
        return 0;
    }
    // The readers of pictures and sounds need the platform, but no display.
    const platform::Headless headless(argc, argv);
    return CheckAssets(request.arguments.empty() ? platform::ProgramDirectory() : request.arguments.front(), out);
}
