// SPDX-License-Identifier: MIT
#include "platform/Journal.h"
#include "platform/Sound.h"
#include "platform/qt/sound/PlainWav.h"
#include "platform/qt/sound/SoundDecoder.h"
#include "platform/qt/sound/SoundPlayer.h"
#include "tests/common/PcmWav.h"
#include "tests/unit/StdStrings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

using platform::decodeWav;
using platform::PcmClip;

namespace {

// The two flags together are journalled as 3 and SND_ASYNC alone as 1, so the expected journal
// entries further down depend on this value.
constexpr unsigned cueFlags = platform::SND_ASYNC | platform::SND_NODEFAULT;

// The defaults describe a mono 16-bit WAV at 44100 Hz, which is what a caller gets by passing {}.
// Other callers fill the fields by position, so the order format, channels, sampleRate must stay.
struct WavLayout {
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    int channels = 1;
    int sampleRate = 44100;
};

// Writes interleaved samples in [-1, 1] (float files keep anything) through libsndfile.
bool writeSound(const QString& path, const WavLayout& layout, const std::vector<double>& samples)
{
    // Cleared first, because only three fields are set here and libsndfile reads the whole
    // structure.
    SF_INFO info{};
    info.format = layout.format;
    info.channels = layout.channels;
    info.samplerate = layout.sampleRate;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The count passed on is in frames, not samples: 12 samples in 2 channels are 6 frames. A last
    // frame that is not complete is dropped by the division, and channels must not be 0.
    const sf_count_t frames = sf_count_t(samples.size()) / layout.channels;
    const bool written = sf_writef_double(file, samples.data(), frames) == frames;
    // sf_close stands first so that the file is closed even after a short write. Its own result
    // counts too, since closing completes the file.
    return sf_close(file) == 0 && written;
}

// Replaces whatever the file held. Empty input succeeds and leaves an empty file, because 0 bytes
// written equals a size of 0; makeBroken relies on that for Broken::EmptyFile.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the samples in their interleaved order, widened to int so that tests can subtract them
// without overflow. The bytes are read as 16-bit numbers in the byte order of the machine.
QList<int> samplesOf(const PcmClip& clip)
{
    QList<int> samples;
    const auto* data = reinterpret_cast<const qint16*>(clip.samples.constData());
    // The byte count is divided by 2, so a single byte left at the end would not be read as a
    // sample.
    for (qsizetype i = 0; i < clip.samples.size() / qsizetype(sizeof(qint16)); ++i)
        samples.append(data[i]);
    return samples;
}

QByteArray pathBytes(const QString& path) { return QFile::encodeName(path); }

// Whether the module reads the file itself rather than through libsndfile.
bool readAsPlain(const QString& path)
{
    // readPlainWav works on an open descriptor and a size, so the file is opened here instead of
    // being passed by name.
    const int fd = ::open(pathBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    // Only the presence of a clip matters here; its contents are compared elsewhere, through
    // decodeWav.
    const bool plain = fd >= 0 && platform::readPlainWav(fd, QFileInfo(path).size());
    ::close(fd);
    return plain;
}

// A little-endian field of a WAV header, in place.
void putField(QByteArray& bytes, qsizetype at, quint32 value, int size)
{
    // The lowest byte goes first: 601, which is 0x0259, becomes 59 02 00 00 in a field of 4 bytes.
    // Bytes are overwritten and none are added, so the field must already lie within the array.
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A listening socket that accepts no one: a sound server that never answers.
class SilentServer {
public:
    // Binds and listens at the given path, which must not exist yet, since bind refuses a path
    // already in use. The destructor closes the socket but leaves its file behind.
    explicit SilentServer(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A path as long as sun_path is refused as well, so that at least one of the zeros set
        // above remains to end the name.
        if (fd < 0 || std::size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::copy(path.begin(), path.end(), address.sun_path);
        // The backlog of 8 lets the kernel complete connections although nobody calls accept. A
        // client therefore gets through and then waits for an answer that does not come.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
            ::close(fd);
            // Marks the socket as gone, so that listening() tells of the failure and the
            // destructor does not close the same number twice.
            fd = -1;
        }
    }
    ~SilentServer()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool listening() const { return fd >= 0; }
    // Whether a client has connected, waiting for one up to the given time.
    bool called(int waitMs) const
    {
        // A listening socket becomes readable when a connection is waiting to be accepted. Nothing
        // here takes it off the queue, so asking again would give the same answer.
        pollfd caller{fd, POLLIN, 0};
        // poll returns 0 when the time runs out and -1 on an error; both count as not called.
        return ::poll(&caller, 1, waitMs) == 1;
    }

private:
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
};

// The ways in which a cue can be unusable. makeBroken turns a value into a state on disk, and
// failsSilently expects neither a clip nor a warning from it.
enum class Broken {
    MissingFile,
    MissingFolder,
    EmptyFile,
    TextFile,
    CutHeader,
    NoFrames,
    Folder,
    Fifo,
    NotWav,
    FarTooLong
};

} // namespace

// Lets the enum travel through the test table, where addColumn and QFETCH keep it as a QVariant.
// It has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Broken)

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void decodesToSixteenBit_data();
    void decodesToSixteenBit();
    void decodesTheFramesOfACutDataChunk();
    void readsPlainFilesAsLibsndfileDoes_data();
    void readsPlainFilesAsLibsndfileDoes();
    void rereadsTheFileAtEveryCall();

    void failsSilently_data();
    void failsSilently();
    void takesOnlyWhatASoundServerPlays_data();
    void takesOnlyWhatASoundServerPlays();

    void journalsEveryCallFirst();
    void playerRefusesWhatTheOutputCannotTake_data();
    void playerRefusesWhatTheOutputCannotTake();
    void cuesNeverWaitForTheServer_data();
    void cuesNeverWaitForTheServer();
    void loadsTheSoundModuleFromBesideTheProgram();

private:
    // Returns the path of the broken cue, or an empty string when the damage could not be set up,
    // so that a failed set-up is not taken for a passed test.
    QString makeBroken(Broken kind);
    QString validCue(const QString& name);

    // Shared by all the tests and removed with the test object. Files stay from one test to the
    // next, so a test either uses a name of its own or replaces what is there.
    QTemporaryDir dir_;
};

void TestSound::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, which could not write their
    // files anyway.
    QVERIFY(dir_.isValid());
    // No sound server, whatever this machine runs.
    qputenv("PULSE_SERVER", "unix:" + pathBytes(dir_.filePath(QStringLiteral("no-server"))));
}

QString TestSound::validCue(const QString& name)
{
    const QString path = dir_.filePath(name);
    // 4410 frames at 44100 Hz make a cue of a tenth of a second.
    if (!writeSound(path, {}, std::vector<double>(4410, 0.25)))
        return {};
    return path;
}

void TestSound::decodesToSixteenBit_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<std::vector<double>>("written");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("tolerance");

    // Half of full scale is 16383.5 when scaled by 32767 and 16384 when scaled by 32768. The
    // tolerance of 1 accepts either way of rounding.
    QTest::newRow("mono 16-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 1 << 44100
                                 << std::vector<double>{0.0, 0.5, -0.5, 1.0, -1.0}
                                 << QList<int>{0, 16384, -16384, 32767, -32767} << 1;
    QTest::newRow("stereo 16-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 22050
                                   << std::vector<double>{0.25, -0.25, 0.75, -0.75}
                                   << QList<int>{8192, -8192, 24575, -24575} << 1;
    // One step of 8 bits is 256 steps of 16 bits, hence the tolerance. The highest 8-bit value is
    // 127 steps above the middle, and 127 * 256 is 32512 rather than 32767.
    QTest::newRow("mono 8-bit unsigned") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 8000
                                         << std::vector<double>{0.0, 0.5, -0.5, 1.0}
                                         << QList<int>{0, 16384, -16384, 32512} << 256;
    QTest::newRow("stereo 24-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 96000
                                   << std::vector<double>{0.5, -0.5, 0.125, 0.0} << QList<int>{16384, -16384, 4096, 0}
                                   << 1;
    // Float files can hold 1.5, which has to stop at 32767 and -32768. Wrapping round instead
    // would turn a loud peak into one of the opposite sign.
    QTest::newRow("float, clipped beyond full scale")
        << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 1 << 48000 << std::vector<double>{0.0, 0.5, -0.5, 1.5, -1.5}
        << QList<int>{0, 16384, -16384, 32767, -32768} << 1;
    QTest::newRow("extensible header") << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 1 << 11025
                                       << std::vector<double>{0.25, -0.25} << QList<int>{8192, -8192} << 1;
}

void TestSound::decodesToSixteenBit()
{
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(std::vector<double>, written);
    QFETCH(QList<int>, expected);
    QFETCH(int, tolerance);

    const QString path = dir_.filePath(QStringLiteral("decode.wav"));
    // Each row overwrites the same file, so the decoder cannot lean on what it read for the row
    // before.
    QVERIFY(writeSound(path, {format, channels, sampleRate}, written));

    const std::optional<PcmClip> clip = decodeWav(pathBytes(path).constData());
    QVERIFY(clip);
    QCOMPARE(clip->sampleRate, sampleRate);
    QCOMPARE(clip->channels, channels);
    QCOMPARE(clip->frames(), qint64(written.size()) / channels);
    const QList<int> samples = samplesOf(*clip);
    // Compared before the loop, because the loop uses the index of one list in the other.
    QCOMPARE(samples.size(), expected.size());
    for (qsizetype i = 0; i < samples.size(); ++i)
        QVERIFY2(qAbs(samples[i] - expected[i]) <= tolerance,
                 qPrintable(QStringLiteral("sample %1 is %2, expected %3").arg(i).arg(samples[i]).arg(expected[i])));
}

void TestSound::decodesTheFramesOfACutDataChunk()
{
    const QString path = dir_.filePath(QStringLiteral("cut-data.wav"));
    QVERIFY(writeSound(path, {}, std::vector<double>(1000, 0.5)));
    // The data shrinks from 2000 bytes to 1000 while the header goes on claiming 1000 frames. The
    // 500 frames that are really there must come out, without silence to fill up the rest.
    QVERIFY(QFile::resize(path, QFileInfo(path).size() - 500 * qint64(sizeof(qint16))));

    const std::optional<PcmClip> clip = decodeWav(pathBytes(path).constData());
    QVERIFY(clip);
    QCOMPARE(clip->frames(), 500);
    QCOMPARE(samplesOf(*clip).last(), 16384);
}

// Plain files are read by the module itself, anything else by libsndfile; either way the clip is libsndfile's.
void TestSound::readsPlainFilesAsLibsndfileDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plain");

    // Every sample form at the extremes, between steps of 16 bits, and where float rounding of 32 bits matters.
    const std::vector<double> written{0.0,         1.0,          -1.0,        0.999,        -0.999,   0.5,
                                      1 / 65536.0, -1 / 65536.0, 1.5 / 32768, -1.5 / 32768, 0.123456, 0.7777777};
    const QString path = dir_.filePath(QStringLiteral("plain.wav"));
    // Writes the samples in the wanted form and reads the file back as bytes. Any failure gives an
    // empty array, which the test rejects before comparing anything.
    auto writtenAs = [&](int format, int channels) {
        QFile::remove(path);
        if (!writeSound(path, {format, channels, 32000}, written))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTest::newRow("8-bit unsigned") << writtenAs(SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1) << true;
    QTest::newRow("16-bit stereo") << writtenAs(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2) << true;
    QTest::newRow("24-bit") << writtenAs(SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1) << true;
    QTest::newRow("32-bit stereo") << writtenAs(SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2) << true;

    // 301 mono frames are 602 bytes of samples. The edits below count on the plain layout: format
    // chunk size at 16, bits per sample at 34, the data chunk at 36 and its size at 40.
    const QByteArray cue = QByteArray::fromStdString(pcmWav(44100, 1, 301));
    // 599 bytes of samples remain, which is 299 whole samples and one byte of the next.
    QTest::newRow("the data chunk cut inside a sample") << cue.left(cue.size() - 3) << true;
    QByteArray padded = cue;
    // The chunk now claims 601 bytes, so the last byte of the file becomes the padding that brings
    // a RIFF chunk to an even length. Whole samples end at 300.
    putField(padded, 40, 301 * 2 - 1, 4);
    QTest::newRow("an odd data chunk and its pad byte") << padded << true;
    QByteArray extended = cue;
    putField(extended, 16, 18, 4);
    // The two zero bytes follow the 16 bytes of the usual format fields and say that no extension
    // comes after them.
    extended.insert(36, 2, '\0');
    QTest::newRow("a format chunk of 18 bytes") << extended << true;

    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. The 12 bytes are the chunk's name, a size of 4 and 4 bytes of content.
    QTest::newRow("a chunk after the data") << cue + QByteArray("LIST\4\0\0\0INFO", 12) << false;
    QByteArray listFirst = cue;
    listFirst.insert(36, QByteArray("LIST\4\0\0\0INFO", 12));
    QTest::newRow("a chunk between format and data") << listFirst << false;
    QTest::newRow("float samples") << writtenAs(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1) << false;
    QTest::newRow("extensible header") << writtenAs(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 1) << false;
    // Neither reader may give a clip here: the rate lies just below the 1000 Hz at which playable
    // sound begins.
    QTest::newRow("a rate no server plays") << QByteArray::fromStdString(pcmWav(999, 1, 100)) << false;
    QByteArray twelveBits = cue;
    putField(twelveBits, 34, 12, 2);
    QTest::newRow("12-bit samples") << twelveBits << false;
}

void TestSound::readsPlainFilesAsLibsndfileDoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plain);
    // An empty array means that the table could not write its sample file. Without this check both
    // readers would refuse the file and the row would seem to agree.
    QVERIFY(!bytes.isEmpty());
    const QString path = dir_.filePath(QStringLiteral("compared.wav"));
    QVERIFY(writeBytes(path, bytes));

    // Pins down which reader is responsible. The comparison below would also pass if every file
    // went through libsndfile, and the plain reader would then go untested.
    QCOMPARE(readAsPlain(path), plain);
    const std::optional<PcmClip> ours = decodeWav(pathBytes(path).constData());
    const std::optional<PcmClip> theirs = platform::decodeWavWithLibsndfile(pathBytes(path).constData());
    QCOMPARE(ours.has_value(), theirs.has_value());
    // Both readers refusing the file is agreement too, and there is no clip left to compare.
    if (!ours)
        return;
    QCOMPARE(ours->sampleRate, theirs->sampleRate);
    QCOMPARE(ours->channels, theirs->channels);
    // No tolerance here: the two readers have to round alike, down to the last bit.
    QCOMPARE(samplesOf(*ours), samplesOf(*theirs));
}

// The second file differs in channels, rate, length and sample values, so anything kept from the
// first reading under the same name would show.
void TestSound::rereadsTheFileAtEveryCall()
{
    const QString path = dir_.filePath(QStringLiteral("replaced.wav"));
    QVERIFY(writeSound(path, {}, std::vector<double>(300, 0.25)));
    const std::optional<PcmClip> first = decodeWav(pathBytes(path).constData());
    QVERIFY(first);
    QCOMPARE(first->frames(), 300);

    const QString next = dir_.filePath(QStringLiteral("next.wav"));
    QVERIFY(writeSound(next, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050}, std::vector<double>(200, -0.5)));
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(next, path));

    const std::optional<PcmClip> second = decodeWav(pathBytes(path).constData());
    QVERIFY(second);
    QCOMPARE(second->channels, 2);
    QCOMPARE(second->sampleRate, 22050);
    // 200 samples in 2 channels are 100 frames.
    QCOMPARE(second->frames(), 100);
    QCOMPARE(samplesOf(*second).first(), -16384);
}

QString TestSound::makeBroken(Broken kind)
{
    const QString path = dir_.filePath(QStringLiteral("broken/cue.wav"));
    // All kinds share one path, so the remains of the previous row, be it a file, a folder or a
    // fifo, are cleared first.
    QDir(dir_.filePath(QStringLiteral("broken"))).removeRecursively();
    // Decided before the folder is made again; this is the only difference from a missing file.
    if (kind == Broken::MissingFolder)
        return path;
    if (!QDir(dir_.path()).mkdir(QStringLiteral("broken")))
        return {};
    QByteArray valid;
    switch (kind) {
    case Broken::MissingFolder:
    case Broken::MissingFile:
        return path;
    case Broken::EmptyFile:
        return writeBytes(path, {}) ? path : QString();
    case Broken::TextFile:
        return writeBytes(path, "Not a sound at all.\n") ? path : QString();
    case Broken::CutHeader:
        // 20 bytes hold the 12 of the RIFF header and the 8 that open the format chunk, so the
        // file ends just before the first format field.
        if (!writeSound(path, {}, std::vector<double>(100, 0.5)) || !QFile::resize(path, 20))
            return {};
        return path;
    case Broken::NoFrames:
        // With no samples libsndfile still writes a complete header, which makes this a valid WAV
        // of zero frames.
        return writeSound(path, {}, {}) ? path : QString();
    case Broken::Folder:
        return QDir(dir_.path()).mkdir(QStringLiteral("broken/cue.wav")) ? path : QString();
    case Broken::Fifo:
        // Opening a fifo for reading normally blocks until a writer comes, and none does here. A
        // decoder that opened it that way would hang the test.
        return ::mkfifo(pathBytes(path).constData(), 0600) == 0 ? path : QString();
    case Broken::NotWav:
        // libsndfile can read this file perfectly well, so the refusal has to come from a look at
        // the format and not from a failed opening.
        return writeSound(path, {SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 44100}, std::vector<double>(100, 0.5))
            ? path
            : QString();
    case Broken::FarTooLong: {
        // Hours of sound: the data chunk claims 600 MB and the file, sparse, has them.
        if (!writeSound(path, {}, std::vector<double>(100, 0.5)))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return {};
        const QByteArray head = file.read(64);
        // The chunk is searched for rather than taken to be at 36, and must begin within the first
        // 64 bytes. If it is not found, data is -1 and the condition below stops before it seeks.
        const qsizetype data = head.indexOf("data");
        const quint32 dataSize = 600u * 1024 * 1024;
        // The RIFF size leaves out its own first 8 bytes, while the data chunk's header adds 8.
        // With the chunk at 36 the result is 629145600 + 36.
        const quint32 riffSize = dataSize + quint32(data) + 8 - 8;
        if (data < 0 || !file.seek(4) || file.write(reinterpret_cast<const char*>(&riffSize), 4) != 4
            || !file.seek(data + 4) || file.write(reinterpret_cast<const char*>(&dataSize), 4) != 4
            || !file.resize(data + 8 + dataSize))
            return {};
        return path;
    }
    }
    return {};
}

void TestSound::failsSilently_data()
{
    QTest::addColumn<Broken>("kind");
    QTest::newRow("missing file") << Broken::MissingFile;
    QTest::newRow("missing folder") << Broken::MissingFolder;
    QTest::newRow("empty file") << Broken::EmptyFile;
    QTest::newRow("text file named .wav") << Broken::TextFile;
    QTest::newRow("header cut short") << Broken::CutHeader;
    QTest::newRow("no frames") << Broken::NoFrames;
    QTest::newRow("folder in place of the file") << Broken::Folder;
    QTest::newRow("fifo in place of the file") << Broken::Fifo;
    QTest::newRow("AIFF named .wav") << Broken::NotWav;
    QTest::newRow("far longer than any cue") << Broken::FarTooLong;
}

void TestSound::failsSilently()
{
    QFETCH(Broken, kind);
    const QString path = makeBroken(kind);
    QVERIFY(!path.isEmpty());
    // Set only after makeBroken, so that the pattern, which matches any text, applies to the
    // decoding and playing and not to the set-up.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    QVERIFY(!decodeWav(pathBytes(path).constData()));
    // Opened after the direct decodeWav call, so the journal is expected to hold the entry of
    // sndPlaySoundA alone.
    platform::JournalScope scope;
    QVERIFY(!platform::sndPlaySoundA(pathBytes(path).constData(), cueFlags));
    QCOMPARE(scope.journal.entries, QStringList{QStringLiteral("sndPlaySoundA %1 3").arg(path)});
}

void TestSound::takesOnlyWhatASoundServerPlays_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("playable");
    // The rates lie on both sides of each limit: 999 is refused and 1000 taken, 384000 is taken
    // and 384001 refused.
    for (const int rate : {1, 8, 49, 50, 999, 1000, 8000, 384000, 384001, 1000000})
        QTest::addRow("%d Hz", rate) << rate << 1 << (rate >= 1000 && rate <= 384000);
    QTest::newRow("no channels") << 44100 << 0 << false;
    QTest::newRow("32 channels") << 44100 << 32 << true;
    QTest::newRow("33 channels") << 44100 << 33 << false;
    QTest::newRow("1024 channels") << 44100 << 1024 << false;
}

void TestSound::takesOnlyWhatASoundServerPlays()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(bool, playable);
    const QString path = dir_.filePath(QStringLiteral("header.wav"));
    // The header is built by hand because the table needs values, such as 0 channels, that a
    // writing library may refuse.
    const std::string bytes = pcmWav(rate, channels, 400);
    QVERIFY(writeBytes(path, QByteArray::fromStdString(bytes)));

    const std::optional<PcmClip> clip = decodeWav(pathBytes(path).constData());
    // Settles whether there is a clip before the block below looks into it.
    QCOMPARE(clip.has_value(), playable);
    if (playable) {
        QCOMPARE(clip->sampleRate, rate);
        QCOMPARE(clip->channels, channels);
        QCOMPARE(clip->frames(), 400);
    }
    // The header is still told as it is, for a checker to name what no server plays; libsndfile itself
    // opens no file of no channels.
    const std::optional<platform::SoundFormat> format = platform::readWavFormat(pathBytes(path).constData());
    // A rate of 1 Hz or 1024 channels gives no clip above, but its format must still be readable.
    QCOMPARE(format.has_value(), channels > 0);
    if (format) {
        QCOMPARE(format->sampleRate, rate);
        QCOMPARE(format->channels, channels);
    }
}

void TestSound::journalsEveryCallFirst()
{
    // Made before the journal scope opens, so that only the three calls below are recorded.
    const QString valid = validCue(QStringLiteral("journal.wav"));
    QVERIFY(!valid.isEmpty());
    const QString missing = dir_.filePath(QStringLiteral("no such folder/beep.wav"));

    platform::JournalScope scope;
    platform::sndPlaySoundA(pathBytes(valid).constData(), cueFlags);
    platform::sndPlaySoundA(pathBytes(missing).constData(), cueFlags);
    platform::sndPlaySoundA(pathBytes(valid).constData(), platform::SND_ASYNC);
    // A cue that exists, one that does not and one with other flags each leave an entry, in the
    // order of the calls. The extra parentheses keep the commas of the list from splitting the
    // macro's arguments.
    QCOMPARE(
        scope.journal.entries,
        (QStringList{QStringLiteral("sndPlaySoundA %1 3").arg(valid), QStringLiteral("sndPlaySoundA %1 3").arg(missing),
                     QStringLiteral("sndPlaySoundA %1 1").arg(valid)}));
}

void TestSound::playerRefusesWhatTheOutputCannotTake_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("playable");

    QTest::newRow("mono 44.1 kHz") << 44100 << 1 << 100 << true;
    QTest::newRow("32 channels, the server's most") << 48000 << 32 << 10 << true;
    QTest::newRow("the server's highest rate") << 384000 << 2 << 10 << true;
    QTest::newRow("33 channels") << 48000 << 33 << 10 << false;
    // 288 is 256 + 32, so a count cut down to one byte would look like the permitted 32. In the
    // next row 1024 leaves 0 in the same way.
    QTest::newRow("288 channels, 32 in a byte") << 48000 << 288 << 10 << false;
    QTest::newRow("1024 channels, 0 in a byte") << 8000 << 1024 << 10 << false;
    QTest::newRow("no channels") << 44100 << 0 << 0 << false;
    QTest::newRow("rate zero") << 0 << 1 << 100 << false;
    QTest::newRow("rate above the server's highest") << 1000000 << 1 << 100 << false;
    QTest::newRow("no frames") << 44100 << 1 << 0 << false;
}

void TestSound::playerRefusesWhatTheOutputCannotTake()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(bool, playable);
    // The buffer has just the size that frames and channels call for, at 2 bytes a sample. A
    // refusal is thus due to the numbers and not to missing data; the product is formed in
    // qsizetype.
    const PcmClip clip{sampleRate, channels, QByteArray(qsizetype(frames) * channels * 2, '\0')};

    QCOMPARE(platform::SoundPlayer::playable(clip), playable);
    platform::SoundPlayer player;
    // True means that the player took the clip, not that it was heard: no server is running in
    // this test.
    QCOMPARE(player.play(clip), playable);
}

// The caller hands a cue over and goes on, whether the server is missing or connecting takes for ever.
void TestSound::cuesNeverWaitForTheServer_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("no server") << false;
    QTest::newRow("a server that never answers") << true;
}

void TestSound::cuesNeverWaitForTheServer()
{
    QFETCH(bool, listening);
    // The socket file of an earlier run of this function would make bind fail, so it is unlinked
    // before a server is made.
    const QByteArray socket = pathBytes(dir_.filePath(QStringLiteral("server")));
    ::unlink(socket.constData());
    // Declared outside the inner block so that it outlives the player, whose destructor therefore
    // also runs while the server is still silent.
    std::optional<SilentServer> server;
    if (listening) {
        server.emplace(socket);
        QVERIFY(server->listening());
    }
    const QByteArray before = qgetenv("PULSE_SERVER");
    // Has to be set before the player exists, since it tells the player's connection where to go.
    qputenv("PULSE_SERVER", "unix:" + socket);
    const std::optional<PcmClip> clip = decodeWav(pathBytes(validCue(QStringLiteral("wait.wav"))).constData());
    QVERIFY(clip);

    {
        platform::SoundPlayer player;
        // The second and third cue arrive while nothing has answered the first. No time is
        // measured: a play that waited for an answer would not return.
        for (int cue = 0; cue < 3; ++cue)
            QVERIFY(player.play(*clip));
        // Ends as soon as a connection arrives and waits 5 seconds at most. Without it, a player
        // that never tried to connect would pass.
        if (server)
            QVERIFY2(server->called(5000), "the player did not try to connect");
    }
    // Puts back the address from initTestCase for the tests that follow.
    qputenv("PULSE_SERVER", before);
}

void TestSound::loadsTheSoundModuleFromBesideTheProgram()
{
    platform::PrepareSound();
    // On Linux this file lists what is mapped into the process, so it shows the full path from
    // which the module was really loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/" ZORPLET_SOUND_MODULE);
    QVERIFY2(QString::fromLocal8Bit(maps.readAll()).contains(module), qPrintable(module));
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
