// SPDX-License-Identifier: MIT
// The checker of the asset folders, run as `zorplet2 --check DIR` with no display over a copy of the generated
// folders with faults put in: what it reports, file by file, and its exit status.
#include "NoDisplayRun.h"
#include "ProgramAssets.h"
#include "assets/gif_writer.h"
#include "assets/ico_writer.h"
#include "tests/common/PcmWav.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

namespace {

// Puts one fault into the asset folders at `root`.
using Fault = std::function<void(const QString& root)>;

// A file the report must name, with words its line must hold.
struct Expected {
    // The path is relative to the asset root, with forward slashes, because the report line has to
    // begin with it.
    QString file;
    QString words;
};

} // namespace

// Both lists are columns of the data table and need a meta-type. The unnamed namespace is closed
// around these two lines, as the macro belongs at global scope.
Q_DECLARE_METATYPE(QList<Fault>)
Q_DECLARE_METATYPE(QList<Expected>)

namespace {

// Creates the file or replaces all of its contents. A failed check leaves only this helper: the
// test is marked as failed, but its caller still runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, the same as one that holds nothing.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Like the makers below, this only describes the fault. The lambda holds its own copy of the name,
// because it runs later, in the test function, when the temporary folder exists.
Fault removed(const QString& file)
{
    return [file](const QString& root) { QVERIFY(QFile::remove(root + QLatin1Char('/') + file)); };
}

Fault cutTo(const QString& file, double share)
{
    // Keeps the start of the file and drops the rest; the fraction is cut off, so half of 101
    // bytes is 50.
    return [file, share](const QString& root) {
        const QString path = root + QLatin1Char('/') + file;
        const QByteArray bytes = readBytes(path);
        writeBytes(path, bytes.left(qsizetype(bytes.size() * share)));
    };
}

Fault replacedBy(const QString& file, std::function<bool(const QByteArray& path)> make)
{
    // The file is removed first because mkdir and mkfifo refuse a path that exists. `make` gets
    // the path in the file system's encoding, ready for a system call.
    return [file, make](const QString& root) {
        const QString path = root + QLatin1Char('/') + file;
        QVERIFY(QFile::remove(path));
        QVERIFY(make(QFile::encodeName(path)));
    };
}

Fault written(const QString& file, const QByteArray& bytes)
{
    // Also adds files that were not there, which the row with files the device never reads relies
    // on.
    return [file, bytes](const QString& root) { writeBytes(root + QLatin1Char('/') + file, bytes); };
}

// Rewrites a picture as `change` makes it from the picture that is there.
Fault repainted(const QString& file, std::function<QImage(QImage)> change)
{
    return [file, change](const QString& root) {
        const QString path = root + QLatin1Char('/') + file;
        // The reader is a temporary and is gone at the end of this statement, before the same path
        // is written again. The conversion to ARGB lets `change` set a pixel by its colour and
        // alpha, where a picture with a palette would expect an index.
        const QImage picture = QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        writeGif(QFile::encodeName(path).toStdString(), change(picture));
    };
}

// Rewrites an icon file with the sizes of its pictures that `keep` names, 256 colours each.
Fault iconWithSizes(const QString& file, QList<int> keep)
{
    return [file, keep](const QString& root) {
        const QString path = root + QLatin1Char('/') + file;
        // The pictures are gathered before anything is written, since the icon file is both source
        // and target. They keep the file's order, whatever the order in `keep`.
        std::vector<IconPicture> pictures;
        QImageReader reader(path);
        do {
            const QImage picture = reader.read();
            QVERIFY(!picture.isNull());
            if (keep.contains(picture.width()))
                pictures.push_back({picture.convertToFormat(QImage::Format_ARGB32), 8});
        } while (reader.jumpToNextImage());
        // Fails when a wanted size is not in the file, so that a row cannot quietly test an icon
        // other than the one it describes.
        QCOMPARE(pictures.size(), size_t(keep.size()));
        writeIcon(QFile::encodeName(path).toStdString(), pictures);
    };
}

// Gives one picture of an icon file a depth of 7 bits per pixel, which no bitmap has.
Fault iconPictureBroken(const QString& file, int entry)
{
    return [file, entry](const QString& root) {
        const QString path = root + QLatin1Char('/') + file;
        QByteArray bytes = readBytes(path);
        // The count of pictures stands at byte 4 of the icon's header; an entry past it would lead
        // to changing some unrelated bytes.
        QVERIFY(qFromLittleEndian<quint16>(bytes.constData() + 4) > entry);
        // The header takes 6 bytes and each directory entry 16, with the bitmap's offset at byte
        // 12 of the entry. For entry 4 that is 6 + 64 + 12 = byte 82.
        const quint32 bitmap = qFromLittleEndian<quint32>(bytes.constData() + 6 + 16 * entry + 12);
        QVERIFY(bitmap + 40 <= quint32(bytes.size()));
        // The depth is the 16-bit field at byte 14 of the 40-byte bitmap header, which the check
        // above has found to lie inside the file.
        qToLittleEndian<quint16>(7, bytes.data() + bitmap + 14);
        writeBytes(path, bytes);
    };
}

std::function<QImage(QImage)> pixelSetTo(int x, int y, QRgb colour)
{
    // The picture comes by value, so setting the pixel leaves the caller's image as it was.
    return [x, y, colour](QImage picture) {
        picture.setPixel(x, y, colour);
        return picture;
    };
}

// The number of files is the same for each row: a missing file still counts as checked, and extra
// files do not count. The rest reads "no problems", "1 problem" or, for two, "2 problems".
QString summary(int problems)
{
    const QString found = problems == 0 ? QStringLiteral("no problems")
        : problems == 1                 ? QStringLiteral("1 problem")
                                        : QStringLiteral("%1 problems").arg(problems);
    return QStringLiteral("38 files checked, ") + found;
}

} // namespace

class AssetCheckTest : public QObject {
    Q_OBJECT

private slots:
    void reportsEveryFault_data();
    void reportsEveryFault();
};

void AssetCheckTest::reportsEveryFault_data()
{
    QTest::addColumn<QList<Fault>>("faults");
    QTest::addColumn<QList<Expected>>("expected");

    const QByteArray notAPicture = "These are words, not a picture.\n";
    const QRgb opaqueGreen = qRgb(0, 160, 0);
    const QRgb clear = qRgba(0, 0, 0, 0);

    // With no fault the run must print the summary alone and exit with 0.
    QTest::newRow("intact") << QList<Fault>{} << QList<Expected>{};
    QTest::newRow("files the device never reads")
        << QList<Fault>{written("front/green.gif", notAPicture), written("sounds/notes.txt", notAPicture)}
        << QList<Expected>{};
    QTest::newRow("picture missing") << QList<Fault>{removed("images/reset1.gif")}
                                     << QList<Expected>{{"images/reset1.gif", "File not found"}};
    QTest::newRow("picture empty") << QList<Fault>{written("chars/char0000.gif", {})}
                                   << QList<Expected>{{"chars/char0000.gif", "The file is empty"}};
    QTest::newRow("picture truncated") << QList<Fault>{cutTo("front/white.gif", 0.5)}
                                       << QList<Expected>{{"front/white.gif", ""}};
    QTest::newRow("icon truncated") << QList<Fault>{cutTo("icons/char0001.ico", 0.5)}
                                    << QList<Expected>{{"icons/char0001.ico", ""}};
    // A single picture is enough when it has the size the face is laid out for.
    QTest::newRow("icon of one 32 x 32 picture")
        << QList<Fault>{iconWithSizes("icons/char0000.ico", {32})} << QList<Expected>{};
    // With 32 gone from 16, 22 and 24, the report names the 24 pixel picture.
    QTest::newRow("icon without a 32 x 32 picture")
        << QList<Fault>{iconWithSizes("icons/char0001.ico", {16, 22, 24})}
        << QList<Expected>{{"icons/char0001.ico", "The picture is 24 x 24 pixels; the face is laid out for 32 x 32"}};
    QTest::newRow("icon of one 48 x 48 picture")
        << QList<Fault>{iconWithSizes("icons/char0000.ico", {48})}
        << QList<Expected>{{"icons/char0000.ico", "The picture is 48 x 48 pixels; the face is laid out for 32 x 32"}};
    // Entries count from 0, so entry 4 is the fifth picture. The checker has to go on past four
    // good ones to notice it.
    QTest::newRow("icon with a broken picture after good ones")
        << QList<Fault>{iconPictureBroken("icons/char0001.ico", 4)} << QList<Expected>{{"icons/char0001.ico", ""}};
    QTest::newRow("folder for a picture") << QList<Fault>{replacedBy("buttons/black0.gif", [](const QByteArray& path) {
        return ::mkdir(path, 0755) == 0;
    })} << QList<Expected>{{"buttons/black0.gif", "A folder stands where the file should be"}};
    // Opening a FIFO for reading normally waits for a writer, so the checker has to report it
    // without getting stuck there.
    QTest::newRow("FIFO for a picture") << QList<Fault>{replacedBy("images/screen.gif", [](const QByteArray& path) {
        return ::mkfifo(path, 0644) == 0;
    })} << QList<Expected>{{"images/screen.gif", "A FIFO or a device stands where the file should be"}};
    QTest::newRow("not a picture") << QList<Fault>{written("images/icon7.gif", notAPicture)}
                                   << QList<Expected>{{"images/icon7.gif", "The file is not a GIF or ICO picture"}};
    // Copying 15 columns from an icon 14 wide adds a clear one at the right, which makes the
    // picture one pixel too wide.
    QTest::newRow("picture of the wrong size")
        << QList<Fault>{repainted("images/icon3.gif", [](const QImage& icon) { return icon.copy(0, 0, 15, 13); })}
        << QList<Expected>{{"images/icon3.gif", "The picture is 15 x 13 pixels; the face is laid out for 14 x 13"}};
    // Window pixel 70, 81 lies in the LCD window; the front face starts at the window's row 1.
    QTest::newRow("front opaque over the LCD")
        << QList<Fault>{repainted("front/navyblue.gif", pixelSetTo(70, 80, opaqueGreen))}
        << QList<Expected>{{"front/navyblue.gif", "not transparent over the LCD window (1 pixel, at 70, 80)"}};
    // The report gives positions in the picture's own pixels, not the window's, so the expected
    // words repeat the point that was cleared.
    QTest::newRow("front with a hole in the shell")
        << QList<Fault>{repainted("front/red.gif", pixelSetTo(20, 120, clear))}
        << QList<Expected>{{"front/red.gif", "not opaque inside the outline (1 pixel, at 20, 120)"}};
    QTest::newRow("back with a hole") << QList<Fault>{repainted("back/silver.gif", pixelSetTo(70, 140, clear))}
                                      << QList<Expected>{{"back/silver.gif",
                                                          "not opaque inside the outline (1 pixel, at 70, 140)"}};
    QTest::newRow("WAV at 1 Hz") << QList<Fault>{written("sounds/turn.wav", QByteArray::fromStdString(pcmWav(1, 1, 1)))}
                                 << QList<Expected>{{"sounds/turn.wav", "The sound is 1 Hz in 1 channel"}};
    QTest::newRow("WAV that is not a WAV") << QList<Fault>{written("sounds/reset.wav", notAPicture)}
                                           << QList<Expected>{{"sounds/reset.wav", "cannot be decoded as a WAV file"}};
    // The expected lines stand in the order of the report, the back picture before the sound,
    // because the test compares them by index.
    QTest::newRow("two faults at once") << QList<Fault>{removed("back/black.gif"),
                                                        written("sounds/beep.wav",
                                                                QByteArray::fromStdString(pcmWav(1, 1, 1)))}
                                        << QList<Expected>{{"back/black.gif", "File not found"},
                                                           {"sounds/beep.wav", "1 Hz"}};
}

void AssetCheckTest::reportsEveryFault()
{
    QFETCH(QList<Fault>, faults);
    QFETCH(QList<Expected>, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(copyProgramAssets(root.path()));
    // The faults go into the copy in the order of the list; the build's own folders stay
    // untouched.
    for (const Fault& fault : faults)
        fault(root.path());

    const NoDisplayRun run = runWithoutDisplay({QStringLiteral("--check"), root.path()});
    // One problem or several give the same exit status of 1. On a mismatch both output streams are
    // shown.
    QVERIFY2(run.exitCode == (expected.isEmpty() ? 0 : 1), qPrintable(run.out + run.errors));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for each expected fault and one for the summary. A faulty file reported twice, or
    // an intact one reported at all, fails here, and the indexes below stay in range.
    QCOMPARE(lines.size(), expected.size() + 1);
    for (int index = 0; index < expected.size(); ++index) {
        const QString& line = lines.at(index);
        QVERIFY2(line.startsWith(expected[index].file + QStringLiteral(": ")), qPrintable(line));
        QVERIFY2(line.contains(expected[index].words), qPrintable(line));
    }
    QCOMPARE(lines.constLast(), summary(int(expected.size())));
}

// The test itself needs no display: it starts the program as another process and only reads and
// writes image files, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(AssetCheckTest)
#include "tst_asset_check.moc"
