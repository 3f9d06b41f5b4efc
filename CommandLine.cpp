// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "check/SkinCheck.h"
#include "platform/App.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The options that Qt's application classes and its X11 platform take out of the command line themselves. The
// command line is read before any of them exists, so it accepts them and leaves them to Qt.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

void addQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The program's own options, in the order of its help.
struct ProgramOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption check{
        QStringLiteral("check"),
        QStringLiteral("Checks the pictures and sounds in the asset folders of DIR, without a display: one line per "
                       "problem, then a summary. Exit status 0 when all is well, 1 otherwise.")};
};

void describe(QCommandLineParser& parser, const ProgramOptions& options)
{
    // Qt's own options are words after a single dash ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("An egg-shaped virtual pet that lives in the tray."));
    parser.addOptions({options.help, options.version, options.check});
    parser.addPositionalArgument(
        QStringLiteral("DIR"),
        QStringLiteral("With --check: the folder that holds the asset folders; the program's own by default."),
        QStringLiteral("[--check [DIR]]"));
    addQtOptions(parser);
}

const QString programName = QStringLiteral(ZORPLET_PROGRAM_NAME);

int mistake(const QString& what)
{
    const QByteArray program = programName.toLocal8Bit();
    std::fprintf(stderr, "%s: %s Try '%s --help'.\n", program.constData(), qPrintable(what), program.constData());
    return 2;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORPLET_VERSION));
    QCommandLineParser parser;
    const ProgramOptions options;
    describe(parser, options);
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    const QStringList directories = parser.positionalArguments();
    if (directories.size() > (parser.isSet(options.check) ? 1 : 0))
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(directories.constLast()));
    if (!parser.isSet(options.help) && !parser.isSet(options.version) && !parser.isSet(options.check))
        return std::nullopt;

    // Qt's readers and the sound module need an application, but none that opens a display.
    const QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (parser.isSet(options.help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(options.version)) {
        out << programName << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    return CheckSkin(directories.isEmpty() ? platform::ProgramDirectory() : directories.constFirst(), out);
}
