// SPDX-License-Identifier: MIT
// The program's command line, read before anything opens a display: help, version, the check of the program's
// own asset folders, Qt's own options left to Qt, and mistakes, each answered without a display.
#include "NoDisplayRun.h"

#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void refusesMistakes_data();
    void refusesMistakes();
    void checksOnlyFolders_data();
    void checksOnlyFolders();
};

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");

    const QString version = QStringLiteral("zorplet2 " ZORPLET_VERSION "\n");
    const QString usage = QStringLiteral("Usage: " ZORPLET_BIN " [options] [--check [DIR]]\n");
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("help names the check") << QStringList{"--help"} << QStringLiteral("  --check ");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // The generated asset folders beside the program pass its own check.
    QTest::newRow("--check of the program's folder")
        << QStringList{"--check"} << QStringLiteral("38 files checked, no problems\n");
    // Each value of a Qt option is taken with its option, not as an argument of ours.
    QTest::newRow("Qt's own options") << QStringList{"-platform", "offscreen", "-display", ":99", "-style=Fusion",
                                                     "-reverse",  "--session", "s1",       "-v"}
                                      << version;
}

void CommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    const NoDisplayRun run = runWithoutDisplay(arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.out.contains(printed), qPrintable(run.out));
    QCOMPARE(run.errors, QString());
}

void CommandLineTest::refusesMistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("unknown option") << QStringList{"--bogus"} << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("unknown letter") << QStringList{"-x"} << QStringLiteral("Unknown option 'x'.");
    QTest::newRow("unknown among Qt's") << QStringList{"-platform", "xcb", "--colour", "red"}
                                        << QStringLiteral("Unknown option 'colour'.");
    QTest::newRow("Qt option without its value")
        << QStringList{"-display"} << QStringLiteral("Missing value after '-display'.");
    QTest::newRow("argument without --check") << QStringList{"skins"} << QStringLiteral("Unexpected argument 'skins'.");
    QTest::newRow("two folders to check")
        << QStringList{"--check", "one", "two"} << QStringLiteral("Unexpected argument 'two'.");
    // A path here, as a slash starts one: Windows' way of asking for the help is not taken.
    QTest::newRow("/?") << QStringList{"/?"} << QStringLiteral("Unexpected argument '/?'.");
}

// One line on standard error that names the mistake and points to the help, status 2, and nothing else: the
// device would have needed the display that is not there.
void CommandLineTest::refusesMistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const NoDisplayRun run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errors, QStringLiteral("zorplet2: %1 Try 'zorplet2 --help'.\n").arg(said));
    QCOMPARE(run.out, QString());
}

void CommandLineTest::checksOnlyFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");

    QTest::newRow("a folder that does not exist") << QStringLiteral("skins") << QStringLiteral("No such folder");
    QTest::newRow("one below a file") << QStringLiteral("LICENSE/skins") << QStringLiteral("No such folder");
    QTest::newRow("a file") << QStringLiteral("LICENSE") << QStringLiteral("Not a folder");
}

// A DIR that is not a folder is one line naming it as written, status 1 as for any problem: not a line for each
// of the files that would have been in it.
void CommandLineTest::checksOnlyFolders()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QFile licence(directory.filePath(QStringLiteral("LICENSE")));
    QVERIFY(licence.open(QIODevice::WriteOnly) && licence.write("MIT\n") == 4);
    licence.close();
    const QString written = directory.filePath(name);
    const NoDisplayRun run = runWithoutDisplay({QStringLiteral("--check"), written});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QStringLiteral("%1: %2\n").arg(written, said));
    QCOMPARE(run.errors, QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
