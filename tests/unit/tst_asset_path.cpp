// SPDX-License-Identifier: MIT
// Asset paths: the folder of the program file itself, wherever it lies and however it is
// reached, joined with the relative path.
#include "face/AssetPath.h"
#include "platform/App.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Joining is checked in this process, with a program folder set for testing. Finding the real
// folder is checked on copies of a probe program run as child processes, since those can be
// placed, linked to and renamed at will. The probe prints one path at its start and one more for
// each line it reads, and ends when its input is closed.
class AssetPathTest : public QObject {
    Q_OBJECT

private slots:
    void joinsByPlainConcatenation_data();
    void joinsByPlainConcatenation();
    void programFolder_data();
    void programFolder();
    void programFolderRenamedWhileRunning();
};

void AssetPathTest::joinsByPlainConcatenation_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("full");
    QTest::newRow("front") << "/opt/zorp"
                           << "\\front\\red.gif"
                           << "/opt/zorp/front/red.gif";
    QTest::newRow("menu icon") << "/opt/zorp"
                               << "\\images\\icon3.gif"
                               << "/opt/zorp/images/icon3.gif";
    QTest::newRow("case kept") << "/opt/zorp"
                               << "\\Sounds\\Beep.WAV"
                               << "/opt/zorp/Sounds/Beep.WAV";
    // No separator is added: the slash in the other rows comes from the relative path's leading
    // backslash.
    QTest::newRow("nothing inserted") << "/opt/zorp"
                                      << "front.gif"
                                      << "/opt/zorpfront.gif";
    // Only the relative part has its backslashes turned; in a folder's name a backslash is an
    // ordinary character on Unix.
    QTest::newRow("a backslash in the folder's name stays") << "/opt/zorp\\toys"
                                                            << "\\front\\red.gif"
                                                            << "/opt/zorp\\toys/front/red.gif";
}

void AssetPathTest::joinsByPlainConcatenation()
{
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QFETCH(QString, full);
    platform::setProgramDirectoryForTesting(folder.toStdString());
    QCOMPARE(QString::fromStdString(AssetPath(relative.toStdString())), full);
    platform::setProgramDirectoryForTesting({});
}

void AssetPathTest::programFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("plain") << "plain" << false;
    QTest::newRow("space and non-ASCII letters") << "Zörp Prögram Ünit ñ" << false;
    QTest::newRow("through a symlink") << "Zörp Prögram Ünit ñ" << true;
}

void AssetPathTest::programFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, throughLink);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programFolder = root.path() + QLatin1Char('/') + folder;
    // Copying a file does not create its folder, so this has to come first.
    QVERIFY(QDir().mkpath(programFolder));
    const QString program = programFolder + QStringLiteral("/asset_path_probe");
    QVERIFY(QFile::copy(QStringLiteral(ASSET_PATH_PROBE), program));

    QString started = program;
    if (throughLink) {
        QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/elsewhere")));
        // The link differs from the program in both folder and name, so a path taken from the link
        // would not match the expected one.
        started = root.path() + QStringLiteral("/elsewhere/probe");
        QVERIFY(QFile::link(program, started));
    }

    QProcess probe;
    // Started from the root folder, a path built on the working directory would come out as
    // /front/red.gif and fail.
    probe.setWorkingDirectory(QDir::rootPath());
    probe.start(started, {});
    // With its input closed the probe ends after the first line; otherwise it would wait for more
    // and the wait below would run out.
    probe.closeWriteChannel();
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
    // The probe prints UTF-8, which the folder names with non-ASCII letters depend on; trimming
    // takes off the line's end.
    const QString printed = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    QCOMPARE(printed, programFolder + QStringLiteral("/front/red.gif"));
}

// The program's folder is asked for at every use, so a folder renamed under the running program is
// where the next asset is looked for.
void AssetPathTest::programFolderRenamedWhileRunning()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString before = root.path() + QStringLiteral("/before");
    const QString after = root.path() + QStringLiteral("/after");
    QVERIFY(QDir().mkpath(before));
    QVERIFY(QFile::copy(QStringLiteral(ASSET_PATH_PROBE), before + QStringLiteral("/asset_path_probe")));

    QProcess probe;
    probe.start(before + QStringLiteral("/asset_path_probe"), {});
    // The first answer shows that the probe is running from the old folder before that folder is
    // renamed.
    QVERIFY(probe.waitForReadyRead(10000));
    QCOMPARE(QString::fromUtf8(probe.readLine()).trimmed(), before + QStringLiteral("/front/red.gif"));

    QVERIFY(QDir().rename(before, after));
    // An empty line is enough to make the probe work out its path once more, now under the new
    // name.
    probe.write("\n");
    QVERIFY(probe.waitForReadyRead(10000));
    QCOMPARE(QString::fromUtf8(probe.readLine()).trimmed(), after + QStringLiteral("/front/red.gif"));
    probe.closeWriteChannel();
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
}

// No window is opened here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(AssetPathTest)
#include "tst_asset_path.moc"
