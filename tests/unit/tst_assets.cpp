// SPDX-License-Identifier: MIT
#include "DeviceFixture.h"
#include "GifFacts.h"

#include "PictureImages.h"
#include "platform/qt/Convert.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <map>

#include <sys/stat.h>

// Checks the generated pictures and sounds with Qt's own readers and by reading their bytes.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictureDecodesAtDesignSize_data();
    void pictureDecodesAtDesignSize();
    void frontShowsTheScreenAndCoversTheShell_data();
    void frontShowsTheScreenAndCoversTheShell();
    void backCoversTheShell_data();
    void backCoversTheShell();
    void pressedButtonLooksSunk_data();
    void pressedButtonLooksSunk();
    void lcdPicturesUseTheScreenGrey_data();
    void lcdPicturesUseTheScreenGrey();
    void eggPulsates_data();
    void eggPulsates();
    void iconFileHoldsThePanelSizes_data();
    void iconFileHoldsThePanelSizes();
    void iconFrameIsDrawnAtEachSize_data();
    void iconFrameIsDrawnAtEachSize();
    void soundIsShortLoudMonoPcm_data();
    void soundIsShortLoudMonoPcm();
    void soundsAreDistinct();
    void designIconHoldsSixteenAndTwoHundredFiftySixColours();
    void cursorIsMonochromeAndSpansItsArea_data();
    void cursorIsMonochromeAndSpansItsArea();
    void aboutPictureIsOneInterlacedImage();
    void generatorIsDeterministic();
    void generatedFilesAreReadableByAll();
    void themeIconIsTheDesignIcon_data();
    void themeIconIsTheDesignIcon();
    void devicePictureShowsEveryFrontAndTheBack();
    void devicePictureIsCurrent();
};

namespace {

// Order matters here: kStoredDir is built from kProgramDir, and objects of one source file are
// initialised from top to bottom.
const QString kProgramDir = QStringLiteral(ZORPLET_PROGRAM_DIR);
const QString kStoredDir = kProgramDir + QStringLiteral("/stored");
// The LCD window in window pixels, not picture pixels: columns 34 to 105 and rows 51 to 117.
const QRect kScreen(34, 51, 72, 67);

QString programFile(const QString& relative) { return kProgramDir + '/' + relative; }

// A file that cannot be read gives no bytes, which the callers notice by checking the size or
// comparing the contents.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Brings pictures of any format to 32-bit ARGB, so that pixels from different files compare
// directly. A picture that cannot be read stays null through the conversion, and its size then
// matches no expected one.
QImage readImage(const QString& path, int index = 0)
{
    QImageReader reader(path);
    if (index > 0)
        reader.jumpToImage(index);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The first image of that size in a picture file, or a null image.
QImage readImageOfSize(const QString& path, QSize size)
{
    // Icon files hold one drawing per size, so the wanted one is found by its size and not by its
    // position.
    for (const QImage& image : imagesOf(path))
        if (image.size() == size)
            return image;
    return {};
}

// The sizes that panels and the window draw the tray and window icon at.
const QList<int> kIconSizes{16, 22, 24, 32, 44, 48, 64};

// The icon, cursor and WAV formats read here store their numbers with the low byte first. The
// bytes from `at` on must lie inside the array.
quint16 u16(const QByteArray& bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

quint32 u32(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// A half-clear pixel is not opaque, and checks for clear pixels ask for an alpha of 0, so such a
// pixel fails both kinds of check. The position must lie inside the image.
bool opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }

// The window's visible outline in window pixels, as the program cuts its window at start, the window's size and
// the places of the buttons that lie over the face pictures.
struct WindowFacts {
    QRegion outline;
    QSize size;
    QRegion buttons;
};

const WindowFacts& windowFacts()
{
    // The device is started once, at the first use, and the facts are kept for the tests that
    // follow. A plain global would be built before the application object exists, which the window
    // needs.
    static const WindowFacts facts = [] {
        DeviceFixture fixture;
        const Form1& device = fixture.start();
        WindowFacts facts{device.window()->mask(), device.window()->size(), {}};
        // The buttons cover parts of the face, so a drawing of the whole window cannot show the
        // face picture there. Their places are joined into one region to be left out.
        for (const auto& control : device.controls())
            if (control->name().starts_with("Button") || control->name() == "ResetButton")
                facts.buttons += platform::qt::toQRect(control->pixelRect());
        return facts;
    }();
    return facts;
}

// Takes window pixels. Callers with a point of a face picture add the row at which that face
// starts: 1 for the front, 2 for the back.
bool inOutline(int x, int y) { return windowFacts().outline.contains(QPoint(x, y)); }

// The part of the window that the outline shows.
QRect shownByOutline() { return windowFacts().outline.boundingRect() & QRect(QPoint(), windowFacts().size); }

QString at(int x, int y) { return QStringLiteral(" at %1,%2").arg(x).arg(y); }

// The weights add up to 1000, so white gives 255 and black 0. Pure red gives 255 * 299 / 1000, cut
// to 76.
int luma(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

// Only opaque pixels count, because a clear pixel still has some colour value that nobody sees. A
// picture without any opaque pixel gives -1.
double meanLuma(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image, x, y)) {
                sum += luma(image.pixel(x, y));
                ++count;
            }
    return count ? sum / count : -1;
}

// The zeros remain when a chunk is not found, and no format check in the sound test accepts them.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
};

Wave parseWave(const QByteArray& bytes)
{
    Wave wave;
    // Too few bytes or a different signature gives the empty Wave, so a missing file fails at the
    // first comparison of the test.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    // Walks the chunks by their length, so chunks other than the two wanted ones may stand
    // anywhere in the file. Each starts with 8 bytes, four of name and four of size.
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const int size = int(u32(bytes, at + 4));
        if (id == "fmt ") {
            // The chunk's contents begin 8 bytes after its start: format at 8, channels at 10,
            // rate at 12 and bits per sample at 22.
            wave.format = u16(bytes, at + 8);
            wave.channels = u16(bytes, at + 10);
            wave.rate = int(u32(bytes, at + 12));
            wave.bits = u16(bytes, at + 22);
        } else if (id == "data") {
            wave.data = bytes.mid(at + 8, size);
        }
        // Chunks begin at even offsets, and a padding byte after an odd one is not part of its
        // size. A chunk of 5 bytes is therefore stepped over with 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

// The AND-mask bit of a pixel of a 32 x 32 icon bitmap starting at dib, 1 = clear.
bool maskBit(const QByteArray& bytes, int dib, int bitsPerPixel, int x, int y)
{
    // A palette entry takes 4 bytes and there are 2 to the power of the depth: 8 bytes for 1 bit,
    // 64 for 4 bits, 1024 for 8 bits.
    const int paletteBytes = 4 << bitsPerPixel;
    // Rows of a bitmap are filled up to whole groups of 4 bytes. For 32 pixels that makes 4 bytes
    // at 1 bit, 16 at 4 bits and 32 at 8 bits.
    const int colourRow = (32 * bitsPerPixel + 31) / 32 * 4;
    // The mask follows the header, the palette and the colour rows. At 8 bits it starts 40 + 1024
    // + 32 * 32 = 2088 bytes after the header's start.
    const int mask = dib + 40 + paletteBytes + colourRow * 32;
    // The rows are stored from the bottom up, hence 31 - y, and the leftmost pixel is the highest
    // bit of its byte. Pixel 16, 16 is the top bit of byte 2 in stored row 15.
    const char byte = bytes.at(mask + (31 - y) * 4 + x / 8);
    return (byte >> (7 - x % 8)) & 1;
}

bool runGenerator(const QStringList& arguments)
{
    QProcess generator;
    generator.start(QStringLiteral(ZORPLET_ASSET_GENERATOR), arguments);
    // A generator that cannot be started, runs longer than a minute, crashes or reports an error
    // gives false in each case.
    return generator.waitForFinished(60000) && generator.exitStatus() == QProcess::NormalExit
        && generator.exitCode() == 0;
}

// The README's picture of the device as the generator draws it now.
QImage drawDevicePicture()
{
    QTemporaryDir dir;
    const QString png = dir.path() + "/device.png";
    if (!dir.isValid() || !runGenerator({"--device", kProgramDir, png}))
        return {};
    // The picture is decoded before the temporary folder goes with the end of the function. If the
    // generator fails, the null image returned above tells the caller.
    return readImage(png);
}

// The permission bits of a file or folder, or -1 if it cannot be read.
int modeOf(const QString& path)
{
    struct stat info { };
    // The mask removes the bits for the kind of file, so that the result compares directly with
    // 0644 or 0755.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QMap<QString, QByteArray> filesUnder(const QString& root)
{
    // The map sorts by relative path, so two folders compare by their keys, however the file
    // system lists them.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

// An asset file in the build's program folder.
QString assetFile(const std::string& asset) { return programFile(assetRelative(asset)); }

// The pixel size of the control of a started device that shows each picture: the pictures of the load
// sequence in every colour scheme, and the pressed buttons and reset button at the size of the released ones.
std::map<std::string, QSize> pictureSizesAtLoad()
{
    DeviceFixture fixture;
    fixture.start();
    // A control that does not exist gives an invalid size, which no decoded image has, so the
    // missing control shows up as a failing row.
    auto sizeOf = [&](const char* name, int index) {
        const platform::PictureControl* const control = fixture.control(QString::fromLatin1(name), index);
        return control ? QSize(control->pixelRect().width, control->pixelRect().height) : QSize();
    };
    std::map<std::string, QSize> sizes;
    // Schemes may share a picture file, in which case the later entry simply replaces the earlier
    // one.
    for (const ColorScheme& scheme : ColorSchemes) {
        const Skins skins = SkinsOf(scheme);
        for (const FacePictureFile& picture : LoadPictureFiles(skins))
            sizes[picture.file] = sizeOf(picture.control, picture.index);
        // The pictures a device loads at its start do not include the pressed ones. A pressed
        // button has to cover the same place, so it takes the size of the control that shows the
        // released one.
        sizes[AssetFiles::buttonPressed(skins.button)] = sizeOf("ButtonA", -1);
    }
    sizes[AssetFiles::resetPressed] = sizeOf("ResetButton", -1);
    return sizes;
}

} // namespace

void TestAssets::pictureDecodesAtDesignSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Every picture of the asset folders at the size of the window's control that shows it.
    const std::map<std::string, QSize> sizes = pictureSizesAtLoad();
    // The table of asset files lists sounds too; they are passed over here and have tests of their
    // own further down.
    const std::vector<std::string> cues = AssetFiles::cues();
    for (const std::string& file : AssetFiles::all()) {
        if (std::find(cues.begin(), cues.end(), file) != cues.end())
            continue;
        // A picture that no control shows gets an invalid size and fails, so a new file in the
        // table cannot go unnoticed.
        const auto size = sizes.find(file);
        QTest::newRow(qPrintable(assetRelative(file)))
            << assetFile(file) << (size == sizes.end() ? QSize() : size->second);
    }
    // The stored images are not in the asset table, so their rows are written out by hand.
    QTest::newRow("design") << kStoredDir + "/design.ico" << QSize(32, 32);
    QTest::newRow("hand") << kStoredDir + "/hand.cur" << QSize(32, 32);
    QTest::newRow("pen") << kStoredDir + "/pen.cur" << QSize(32, 32);
    QTest::newRow("about") << kStoredDir + "/about.gif" << QSize(100, 131);
}

void TestAssets::pictureDecodesAtDesignSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    // Read separately from the list below to have the reader's own error text when the file does
    // not decode.
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // An icon file may hold other sizes beside it.
    QList<QSize> sizes;
    for (const QImage& each : imagesOf(path))
        sizes << each.size();
    QVERIFY2(
        sizes.contains(size),
        qPrintable(
            QStringLiteral("%1 images, the first %2 x %3").arg(sizes.size()).arg(image.width()).arg(image.height())));
}

void TestAssets::frontShowsTheScreenAndCoversTheShell_data()
{
    QTest::addColumn<QString>("name");
    // The member pointer selects which part of the colour schemes the names are taken from; the
    // tests for backs and buttons pass theirs the same way.
    for (const std::string& name : AssetFiles::skinsOf(&ColorScheme::front))
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

void TestAssets::frontShowsTheScreenAndCoversTheShell()
{
    QFETCH(QString, name);
    const QImage front = readImage(assetFile(AssetFiles::front(name.toStdString())));
    QCOMPARE(front.size(), QSize(140, 170));
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x) {
            // The front picture starts one row below the window's top, so its row 50 lies on
            // window row 51, the first row of the LCD.
            const int windowY = y + 1;
            // The LCD test comes first because the LCD lies within the shell: there the picture
            // must be fully clear, elsewhere inside the outline fully opaque. Outside the outline
            // the loop asks for nothing.
            if (kScreen.contains(x, windowY))
                QVERIFY2(qAlpha(front.pixel(x, y)) == 0,
                         qPrintable(QStringLiteral("opaque over the screen at %1,%2").arg(x).arg(y)));
            else if (inOutline(x, windowY))
                QVERIFY2(opaque(front, x, y), qPrintable(QStringLiteral("clear on the shell at %1,%2").arg(x).arg(y)));
        }
    QCOMPARE(qAlpha(front.pixel(0, 0)), 0);
}

void TestAssets::backCoversTheShell_data()
{
    QTest::addColumn<QString>("name");
    for (const std::string& name : AssetFiles::skinsOf(&ColorScheme::back))
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

void TestAssets::backCoversTheShell()
{
    QFETCH(QString, name);
    const QImage back = readImage(assetFile(AssetFiles::back(name.toStdString())));
    QCOMPARE(back.size(), QSize(140, 170));
    // The back picture starts two rows below the window's top, one lower than the front, hence y +
    // 2. It has no opening, so the whole outline has to be covered.
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            if (inOutline(x, y + 2))
                QVERIFY2(opaque(back, x, y), qPrintable(QStringLiteral("clear at %1,%2").arg(x).arg(y)));
    QCOMPARE(qAlpha(back.pixel(139, 0)), 0);
}

void TestAssets::pressedButtonLooksSunk_data()
{
    QTest::addColumn<QString>("released");
    QTest::addColumn<QString>("pressed");
    for (const std::string& skin : AssetFiles::skinsOf(&ColorScheme::button))
        QTest::newRow(skin.c_str()) << assetFile(AssetFiles::buttonReleased(skin))
                                    << assetFile(AssetFiles::buttonPressed(skin));
    QTest::newRow("reset") << assetFile(AssetFiles::resetReleased) << assetFile(AssetFiles::resetPressed);
}

void TestAssets::pressedButtonLooksSunk()
{
    QFETCH(QString, released);
    QFETCH(QString, pressed);
    const QImage up = readImage(released);
    const QImage down = readImage(pressed);
    QCOMPARE(up.size(), down.size());
    QVERIFY(up != down);
    // Besides differing, the pressed picture has to be darker by more than 5 of the 255 steps on
    // average, enough to notice.
    QVERIFY2(meanLuma(down) < meanLuma(up) - 5, "the pressed picture is not darker");
    const int middle = up.width() / 2;
    // The centre must be solid in both states. This also catches a pressed picture with nothing
    // opaque in it, whose mean of -1 would pass as darker.
    QVERIFY(opaque(up, middle, middle));
    QVERIFY(opaque(down, middle, middle));
}

void TestAssets::lcdPicturesUseTheScreenGrey_data()
{
    QTest::addColumn<QString>("path");
    for (int i = 0; i < ZorpIconCount; ++i)
        QTest::addRow("icon%d", i) << assetFile(AssetFiles::menuIcon(i));
    QTest::newRow("attention") << assetFile(AssetFiles::attentionIcon);
    QTest::newRow("char0000") << assetFile(AssetFiles::characterFrame[0]);
    QTest::newRow("char0001") << assetFile(AssetFiles::characterFrame[1]);
}

void TestAssets::lcdPicturesUseTheScreenGrey()
{
    QFETCH(QString, path);
    const QImage screen = readImage(assetFile(AssetFiles::screen));
    // The reference is the middle pixel of the screen picture, so the test follows the generator
    // when the grey changes.
    const QRgb grey = screen.pixel(screen.width() / 2, screen.height() / 2);
    const QImage picture = readImage(path);
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A clear pixel lets the screen through and an equal one blends into it, so neither
            // can leave a visible box around the drawing.
            if (qAlpha(pixel) == 0 || pixel == grey)
                continue;
            // What is left has to be ink, darker than half of the grey: if the grey had a luma of
            // 160, a pixel would have to stay below 80.
            QVERIFY2(luma(pixel) < luma(grey) / 2,
                     qPrintable(QStringLiteral("neither grey nor dark at %1,%2").arg(x).arg(y)));
            ++dark;
        }
    // Guards against an empty picture, which would pass the loop without a single comparison.
    QVERIFY2(dark >= 12, "too few dark pixels to draw anything");
}

void TestAssets::eggPulsates_data()
{
    QTest::addColumn<QString>("frame0");
    QTest::addColumn<QString>("frame1");
    QTest::newRow("lcd") << assetFile(AssetFiles::characterFrame[0]) << assetFile(AssetFiles::characterFrame[1]);
    QTest::newRow("tray") << assetFile(AssetFiles::iconFrame[0]) << assetFile(AssetFiles::iconFrame[1]);
}

void TestAssets::eggPulsates()
{
    QFETCH(QString, frame0);
    QFETCH(QString, frame1);
    // The egg is what stands out from the frame's corner pixel: clear on the icons, grey on the LCD.
    auto eggArea = [](const QImage& image) {
        // The corner tells what the background is. On an opaque ground any different pixel belongs
        // to the egg; on a clear ground only opaque pixels do, since clear ones may hold differing
        // colour values.
        const QRgb ground = image.pixel(0, 0);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != ground && (qAlpha(ground) != 0 || opaque(image, x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // The icons at the size the window shows them.
    auto picture = [](const QString& path) {
        return path.endsWith(".ico") ? readImageOfSize(path, QSize(32, 32)) : readImage(path);
    };
    const QRect small = eggArea(picture(frame0));
    const QRect big = eggArea(picture(frame1));
    QVERIFY(!small.isEmpty());
    // Growth is asked for in both directions, at least 3 pixels each, so that merely shifting the
    // egg or stretching it one way does not pass.
    QVERIFY2(big.width() >= small.width() + 3 && big.height() >= small.height() + 3, "frame 1 is not visibly bigger");
    // Makes sure that the corner was the expected kind of ground: clear for the icon files and not
    // clear for the LCD pictures.
    QCOMPARE(qAlpha(picture(frame0).pixel(0, 0)) == 0, frame0.endsWith(".ico"));
}

void TestAssets::iconFileHoldsThePanelSizes_data()
{
    QTest::addColumn<QString>("path");
    for (const std::string& frame : AssetFiles::iconFrame)
        QTest::newRow(qPrintable(assetRelative(frame))) << assetFile(frame);
}

// One 256-colour image for each size, smallest first, in the directory and in what Qt decodes.
void TestAssets::iconFileHoldsThePanelSizes()
{
    QFETCH(QString, path);
    const QByteArray bytes = readAll(path);
    // The directory takes 6 + 16 * 7 = 118 bytes for the seven sizes; the reads below need at
    // least that much.
    QVERIFY(bytes.size() > 6 + 16 * kIconSizes.size());
    QCOMPARE(u16(bytes, 2), quint16(1));
    QCOMPARE(int(u16(bytes, 4)), int(kIconSizes.size()));
    QList<int> listed, decoded;
    for (int entry = 0; entry < kIconSizes.size(); ++entry) {
        const int at = 6 + 16 * entry;
        // Width and height are one byte each at the start of an entry and must agree, as the icons
        // are square.
        QCOMPARE(quint8(bytes[at]), quint8(bytes[at + 1]));
        listed << quint8(bytes[at]);
        const int dib = int(u32(bytes, at + 12));
        QCOMPARE(int(u32(bytes, dib + 4)), listed.last());
        // The bitmap header of an icon counts the colour rows and the mask rows together, so a
        // picture 16 high states 32.
        QCOMPARE(int(u32(bytes, dib + 8)), 2 * listed.last());
        QCOMPARE(int(u16(bytes, dib + 14)), 8);
    }
    for (const QImage& image : imagesOf(path)) {
        QCOMPARE(image.width(), image.height());
        decoded << image.width();
    }
    // The sizes are compared as lists, so their order counts too, once as the directory gives it
    // and once as Qt decodes it.
    QCOMPARE(listed, kIconSizes);
    QCOMPARE(decoded, kIconSizes);
}

void TestAssets::iconFrameIsDrawnAtEachSize_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("size");
    for (int frame : {0, 1})
        for (int size : kIconSizes)
            QTest::addRow("frame %d at %d px", frame, size) << frame << size;
}

// Each size is pixel art of its own, not the 32 px picture scaled: every pixel clear or opaque, only the colours
// of the 32 px picture (none blended), the egg closed by the outline's colour all round, standing in the middle
// near the bottom, and the swollen egg of frame 1 visibly bigger than frame 0's at the same size.
void TestAssets::iconFrameIsDrawnAtEachSize()
{
    QFETCH(int, frame);
    QFETCH(int, size);
    const QImage icon = readImageOfSize(assetFile(AssetFiles::iconFrame[frame]), QSize(size, size));
    QVERIFY(!icon.isNull());
    const QImage design = readImageOfSize(assetFile(AssetFiles::iconFrame[frame]), QSize(32, 32));
    QVERIFY(!design.isNull());
    // The colours of the 32 pixel drawing are the only ones allowed at the other sizes, which
    // exposes a scaled picture by its blended colours.
    const QSet<QRgb> palette = opaqueColours(design);
    // The outline is the colour the egg's top row starts with.
    QRgb outline = 0;
    // The value 0 can stand for "not found yet", because an opaque colour has its alpha bits set
    // and is never 0. Both loops stop at the first one found.
    for (int y = 0; y < 32 && !outline; ++y)
        for (int x = 0; x < 32 && !outline; ++x)
            if (opaque(design, x, y))
                outline = design.pixel(x, y);

    auto at = [](int x, int y) { return QStringLiteral(" at %1,%2").arg(x).arg(y); };
    // Positions beyond the picture count as clear, so an egg pixel at the very border is an edge
    // pixel and needs the outline's colour as well.
    auto shown = [&](int x, int y) { return icon.rect().contains(x, y) && opaque(icon, x, y); };
    QSet<QRgb> used;
    QRect egg;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(qAlpha(pixel) == 255, qPrintable("half clear" + at(x, y)));
            QVERIFY2(palette.contains(pixel),
                     qPrintable(QColor(pixel).name() + " is not the 32 px picture's" + at(x, y)));
            // An edge pixel is one with a clear neighbour above, below, left or right; diagonal
            // neighbours do not count.
            const bool edge = !shown(x - 1, y) || !shown(x + 1, y) || !shown(x, y - 1) || !shown(x, y + 1);
            QVERIFY2(!edge || pixel == outline, qPrintable("the outline is open" + at(x, y)));
            used.insert(pixel);
            egg |= QRect(x, y, 1, 1);
        }
    QVERIFY2(used.size() >= 6, qPrintable(QStringLiteral("only %1 colours").arg(used.size())));
    // For a centred egg the first and last column add up to size - 1: at 16 pixels, columns 2 to
    // 13 give 15. The tolerance of 1 allows for an egg that is half a pixel off the middle.
    QVERIFY2(std::abs(egg.left() + egg.right() - (size - 1)) <= 1,
             qPrintable(QStringLiteral("columns %1 to %2").arg(egg.left()).arg(egg.right())));
    // The egg may end at most an eighth of the size above the last row: at 16 pixels row 13 or
    // lower, at 64 pixels row 55 or lower.
    QVERIFY2(egg.bottom() >= size - 1 - size / 8,
             qPrintable(QStringLiteral("the egg ends at row %1").arg(egg.bottom())));
    if (frame == 1) {
        QVERIFY2(egg.height() >= size - size / 8,
                 qPrintable(QStringLiteral("the egg is %1 rows high").arg(egg.height())));
        // The swollen egg is measured against the other frame at the same size, because the number
        // of pixels it can grow depends on the size.
        const QImage small = readImageOfSize(assetFile(AssetFiles::iconFrame[0]), QSize(size, size));
        QRect smallEgg;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (opaque(small, x, y))
                    smallEgg |= QRect(x, y, 1, 1);
        QVERIFY2(egg.width() >= smallEgg.width() + 2 && egg.height() >= smallEgg.height() + 3,
                 "frame 1 is not visibly bigger");
    }
}

void TestAssets::soundIsShortLoudMonoPcm_data()
{
    QTest::addColumn<QString>("path");
    for (const std::string& cue : AssetFiles::cues())
        QTest::newRow(qPrintable(assetRelative(cue))) << assetFile(cue);
}

void TestAssets::soundIsShortLoudMonoPcm()
{
    QFETCH(QString, path);
    const Wave wave = parseWave(readAll(path));
    // Format 1 is uncompressed PCM, and the sample arithmetic below holds only for that, with one
    // channel of 16 bits.
    QCOMPARE(wave.format, 1);
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.bits, 16);
    QVERIFY(wave.rate == 44100 || wave.rate == 22050);
    const int samples = int(wave.data.size() / 2);
    // Longer than a fiftieth of a second and shorter than a whole one. At 44100 Hz that means more
    // than 882 and fewer than 44100 samples, so there are samples to read below.
    QVERIFY(samples > wave.rate / 50);
    QVERIFY(samples < wave.rate);
    int peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wave.data.constData() + 2 * i))));
    // Loud enough to exceed a third of full scale, 10922, yet short of 32767, which a clipped
    // sound would reach. The samples are widened to int first, so that the lowest value, -32768,
    // has a proper absolute value.
    QVERIFY2(peak > 32767 / 3 && peak < 32767, qPrintable(QStringLiteral("peak %1").arg(peak)));
    // Tiny attack and decay: the first and last samples are near silence.
    QVERIFY(std::abs(int(qFromLittleEndian<qint16>(wave.data.constData()))) < 1000);
    // The last sample starts at byte 2 * (samples - 1). A sound cut off at a high level would
    // click at its end.
    QVERIFY(std::abs(int(qFromLittleEndian<qint16>(wave.data.constData() + 2 * (samples - 1)))) < 1000);
}

void TestAssets::soundsAreDistinct()
{
    QSet<QByteArray> seen;
    // Only the sample data goes into the set. Two cues with the same sound collapse into one
    // entry, and so do two that could not be read.
    for (const std::string& cue : AssetFiles::cues())
        seen.insert(parseWave(readAll(assetFile(cue))).data);
    QCOMPARE(seen.size(), 6);
}

void TestAssets::designIconHoldsSixteenAndTwoHundredFiftySixColours()
{
    const QByteArray bytes = readAll(kStoredDir + "/design.ico");
    QVERIFY(bytes.size() > 6 + 2 * 16);
    QCOMPARE(u16(bytes, 2), quint16(1));
    QCOMPARE(u16(bytes, 4), quint16(2));
    QList<int> depths;
    for (int entry = 0; entry < 2; ++entry) {
        const int at = 6 + 16 * entry;
        QCOMPARE(quint8(bytes[at]), quint8(32));
        QCOMPARE(quint8(bytes[at + 1]), quint8(32));
        // Bytes 12 to 15 of a directory entry hold the offset of its bitmap, to which the fields
        // read below are relative.
        const int dib = int(u32(bytes, at + 12));
        QCOMPARE(int(u32(bytes, dib + 4)), 32);
        QCOMPARE(int(u32(bytes, dib + 8)), 64);
        const int bits = u16(bytes, dib + 14);
        depths << bits;
        // The mask is read from the bytes, and the same corner and centre are checked again below
        // in what Qt decodes, so an error in either view shows.
        QVERIFY2(maskBit(bytes, dib, bits, 0, 0), "corner not masked");
        QVERIFY2(!maskBit(bytes, dib, bits, 16, 16), "centre masked");
        const QImage image = readImage(kStoredDir + "/design.ico", entry);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(opaque(image, 16, 16));
    }
    // Sorted, because this test does not care which of the two depths comes first in the file.
    std::sort(depths.begin(), depths.end());
    QCOMPARE(depths, QList<int>({4, 8}));
}

void TestAssets::cursorIsMonochromeAndSpansItsArea_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area"); // the opaque pixels' bounds
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<int>("firstRowEnd"); // the last column that the top row may use
    QTest::newRow("hand") << kStoredDir + "/hand.cur" << QRect(0, 0, 15, 23) << QPoint(3, 0) << 4;
    QTest::newRow("pen") << kStoredDir + "/pen.cur" << QRect(0, 0, 23, 23) << QPoint(0, 0) << 22;
}

void TestAssets::cursorIsMonochromeAndSpansItsArea()
{
    QFETCH(QString, path);
    QFETCH(QRect, area);
    QFETCH(QPoint, tip);
    QFETCH(int, firstRowEnd);
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.size() > 6 + 16 + 40);
    // A cursor file has the layout of an icon file but states type 2 where an icon states 1.
    QCOMPARE(u16(bytes, 2), quint16(2));
    QCOMPARE(u16(bytes, 4), quint16(1));
    QCOMPARE(quint8(bytes[6]), quint8(32));
    QCOMPARE(quint8(bytes[7]), quint8(32));
    // In a cursor's directory entry these two words, at bytes 10 and 12 of the file, are the hot
    // spot's column and row. Both images store 0, 0.
    QCOMPARE(u16(bytes, 10), quint16(0));
    QCOMPARE(u16(bytes, 12), quint16(0));
    // The single entry starts at byte 6 and keeps its bitmap offset 12 bytes further on, at byte
    // 18.
    const int dib = int(u32(bytes, 18));
    QCOMPARE(int(u32(bytes, dib + 4)), 32);
    QCOMPARE(int(u32(bytes, dib + 8)), 64);
    QCOMPARE(int(u16(bytes, dib + 14)), 1);
    int shown = 0;
    QRect bounds;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool clear = maskBit(bytes, dib, 1, x, y);
            // The top row may be drawn only from the tip to the given last column; for the hand
            // that is columns 3 and 4.
            if (y == 0 && !clear)
                QVERIFY2(x >= tip.x() && x <= firstRowEnd, qPrintable(QStringLiteral("top row drawn at %1").arg(x)));
            if (!clear)
                bounds |= QRect(x, y, 1, 1);
            shown += clear ? 0 : 1;
        }
    // The drawn pixels have to reach all four sides of the area, so a smaller drawing fails just
    // as one that spills over.
    QCOMPARE(bounds, area);
    QVERIFY(shown > 40);
    const QImage image = readImage(path);
    QCOMPARE(image.size(), QSize(32, 32));
    // The expected value has full alpha, so the tip must be opaque as well as black.
    QCOMPARE(image.pixel(tip), qRgb(0, 0, 0));
    QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
}

void TestAssets::aboutPictureIsOneInterlacedImage()
{
    // Checks the file that the generator wrote, by its bytes, since decoding would hide the
    // interlacing and the colour tables.
    const GifFacts gif = readGif(readAll(kStoredDir + "/about.gif"));
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(gif.width, 100);
    QCOMPARE(gif.height, 131);
    QCOMPARE(gif.globalColors, 256);
    QCOMPARE(gif.images, 1);
    QVERIFY2(!gif.localColors, "local colour table");
    QVERIFY(gif.interlaced);
    QVERIFY(!gif.transparency);
    QVERIFY2(gif.trailer, "no trailer, or an unknown block");
}

void TestAssets::generatorIsDeterministic()
{
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    // Two separate runs into different folders, so output that depends on the time, on chance or
    // on the target path differs between them.
    for (QTemporaryDir* dir : {&first, &second})
        QVERIFY(runGenerator({dir->path(), dir->path() + "/stored"}));
    const auto one = filesUnder(first.path());
    const auto two = filesUnder(second.path());
    // Exactly the files the program reads, and the stored images.
    QStringList expected{"stored/about.gif", "stored/design.ico", "stored/hand.cur", "stored/pen.cur"};
    for (const std::string& asset : AssetFiles::all())
        expected << assetRelative(asset);
    // The map's keys are sorted, so the expected names must be sorted too. The comparison then
    // finds missing files as well as surplus ones.
    expected.sort();
    QCOMPARE(one.keys(), expected);
    QCOMPARE(one.keys(), two.keys());
    for (auto it = one.begin(); it != one.end(); ++it)
        QVERIFY2(it.value() == two.value(it.key()), qPrintable(it.key()));
    // The build's own output came from the same generator.
    for (auto it = one.begin(); it != one.end(); ++it) {
        // Dropping 6 characters removes "stored" but keeps the slash: "stored/pen.cur" becomes
        // "/pen.cur" below the build's folder of stored images.
        const QString built = it.key().startsWith("stored/") ? kStoredDir + it.key().mid(6) : programFile(it.key());
        QVERIFY2(readAll(built) == it.value(), qPrintable(it.key()));
    }
}

// Whoever builds the program need not be who runs it: under the strictest umask the generator still writes
// every file 0644 and every folder 0755, and so do the files of the build.
void TestAssets::generatedFilesAreReadableByAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child process inherits this mask. It applies to the whole test process, so the results
    // are only noted until the old mask is back; a QVERIFY in between could return and leave the
    // strict mask in force.
    const mode_t umaskBefore = ::umask(077);
    const bool assetsWritten = runGenerator({dir.path(), dir.path() + "/stored"});
    const bool iconsWritten = runGenerator({"--icons", dir.path() + "/theme", "16", "64"});
    ::umask(umaskBefore);
    QVERIFY(assetsWritten && iconsWritten);

    int files = 0;
    // Folders are listed together with files, since a folder closed to others would hide readable
    // files inside it.
    QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir.path()).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // The mode is printed in base 8, so that a failure reads like the usual notation for
            // permissions.
            QVERIFY2(modeOf(path) == 0755,
                     qPrintable(QStringLiteral("%1 is %2").arg(relative).arg(modeOf(path), 0, 8)));
            continue;
        }
        ++files;
        QVERIFY2(modeOf(path) == 0644, qPrintable(QStringLiteral("%1 is %2").arg(relative).arg(modeOf(path), 0, 8)));
        // Finds the build's counterpart of each new file. The prefix goes but its slash stays:
        // "theme/16.png" maps to "/16.png" below the theme icon folder.
        const QString built = relative.startsWith("theme/") ? QStringLiteral(ZORPLET_THEME_ICON_DIR) + relative.mid(5)
            : relative.startsWith("stored/")                ? kStoredDir + relative.mid(6)
                                                            : programFile(relative);
        QVERIFY2(modeOf(built) == 0644, qPrintable(QStringLiteral("%1 is %2").arg(built).arg(modeOf(built), 0, 8)));
    }
    // The asset folders, the stored images and the two theme icons.
    QCOMPARE(files, int(AssetFiles::all().size()) + 4 + 2);
}

void TestAssets::themeIconIsTheDesignIcon_data()
{
    QTest::addColumn<int>("size");
    // Sizes 32, 64, 128 and 256 take the branch for whole multiples, while 16, 22, 24 and 48 are
    // drawings of their own.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

// At a whole multiple of the design icon's 32 px each of its pixels is a square; at any other size the
// device is drawn anew, crisp: no half-clear pixels, the design icon's colours (a larger drawing may show
// the ring in one more), filling the icon's height in its middle.
void TestAssets::themeIconIsTheDesignIcon()
{
    QFETCH(int, size);
    const QImage icon = readImage(QStringLiteral(ZORPLET_THEME_ICON_DIR "/%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    const QImage design = readImage(kStoredDir + "/design.ico", 1);
    QCOMPARE(design.size(), QSize(32, 32));

    if (size % 32 == 0) {
        const int factor = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // At 64 pixels the factor is 2, so columns 10 and 11 both have to show column 5 of
                // the design. Two clear pixels count as equal whatever colour they hold.
                const QRgb want = design.pixel(x / factor, y / factor), got = icon.pixel(x, y);
                QVERIFY2(got == want || (qAlpha(got) == 0 && qAlpha(want) == 0), qPrintable("differs" + at(x, y)));
            }
        return;
    }
    const QSet<QRgb> designColours = opaqueColours(design);
    QSet<QRgb> used, added;
    // The bounds start inside out, so that the first drawn pixel sets them. If nothing is drawn,
    // top stays at `size` and the comparison below fails.
    int top = size, bottom = -1, left = size, right = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(qAlpha(pixel) == 255, qPrintable("half clear" + at(x, y)));
            used.insert(pixel);
            if (!designColours.contains(pixel))
                added.insert(pixel);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    QCOMPARE(top, 0);
    QCOMPARE(bottom, size - 1);
    QVERIFY2(std::abs(left + right - (size - 1)) <= 1,
             qPrintable(QStringLiteral("columns %1 to %2").arg(left).arg(right)));
    // Counts distinct colours, not pixels: the one extra colour may be used as often as the
    // drawing needs.
    QVERIFY2(added.size() <= 1, qPrintable(QStringLiteral("%1 colours of its own").arg(added.size())));
    QVERIFY2(used.size() >= 5, qPrintable(QStringLiteral("only %1 colours").arg(used.size())));
}

// The README's picture: seven windows side by side, the front of each colour scheme in the table's order and
// the back of the first, each the part of the window that its outline shows, clear outside the outline; every
// pixel doubled.
void TestAssets::devicePictureShowsEveryFrontAndTheBack()
{
    const QImage doubled = drawDevicePicture();
    QVERIFY(!doubled.isNull());
    QVERIFY(doubled.width() % 2 == 0 && doubled.height() % 2 == 0);
    QImage picture(doubled.size() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x) {
            // Clearing the lowest bit leads to the top left pixel of a 2 x 2 block: 5, 3 is
            // compared with 4, 2. Once the blocks are known to be uniform, halving the picture
            // loses nothing.
            QVERIFY2(doubled.pixel(x, y) == doubled.pixel(x & ~1, y & ~1), qPrintable("not doubled" + at(x, y)));
            picture.setPixel(x / 2, y / 2, doubled.pixel(x, y));
        }

    const QRect shown = shownByOutline();
    QCOMPARE(picture.height(), shown.height());
    // Seven windows leave six gaps. The division drops a remainder, so the check below multiplies
    // back: with windows 100 wide and a picture of 760 the gap is 10, while 763 would fail.
    const int gap = (picture.width() - 7 * shown.width()) / 6;
    QVERIFY2(gap > 0 && 7 * shown.width() + 6 * gap == picture.width(),
             qPrintable(QStringLiteral("%1 pixels wide").arg(picture.width())));
    const auto cell = [&](int index) {
        return picture.copy(index * (shown.width() + gap), 0, shown.width(), shown.height());
    };
    // The gap after window `index` starts behind index + 1 windows and `index` gaps: with widths
    // of 100 and 10, the second one starts at column 210.
    for (int index = 0; index < 6; ++index)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < gap; ++x)
                QCOMPARE(qAlpha(picture.pixel((index + 1) * shown.width() + index * gap + x, y)), 0);

    // Each window shows its face picture wherever the outline shows that picture and no button lies over it: the
    // front one row down from the window's top, the back two rows down.
    const auto showsFace = [&](const QImage& window, const std::string& face, int faceTop) {
        const QImage facePicture = readImage(assetFile(face));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // The cells hold only the part within the outline's bounds, so the corner of that
                // part is added to get back to window pixels, which the outline and the buttons
                // use.
                const QPoint inWindow = shown.topLeft() + QPoint(x, y);
                const QRgb pixel = window.pixel(x, y);
                if (!inOutline(inWindow.x(), inWindow.y())) {
                    if (qAlpha(pixel) != 0)
                        return "opaque outside the outline" + at(x, y);
                    continue;
                }
                if (qAlpha(pixel) != 255)
                    return "clear inside the outline" + at(x, y);
                // Subtracting the face's top row gives the pixel in the face picture. Window rows
                // above the face become negative and fall outside its rectangle.
                const QPoint inFace = inWindow - QPoint(0, faceTop);
                if (facePicture.rect().contains(inFace) && opaque(facePicture, inFace.x(), inFace.y())
                    && !windowFacts().buttons.contains(inWindow) && facePicture.pixel(inFace) != pixel)
                    return QString::fromStdString(face) + " differs" + at(x, y);
            }
        // An empty text means no fault. The lambda hands back its finding instead of checking it,
        // so that the caller can add which window it was.
        return QString();
    };
    for (int index = 0; index < 6; ++index) {
        const QString fault = showsFace(cell(index), AssetFiles::front(ColorSchemes[index].front), 1);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("front %1: ").arg(index) + fault));
    }
    // The seventh cell, index 6, holds the back of the first scheme, whose picture starts at row
    // 2.
    const QString fault = showsFace(cell(6), AssetFiles::back(ColorSchemes[0].back), 2);
    QVERIFY2(fault.isEmpty(), qPrintable("back: " + fault));
}

// The picture committed for the README is the one the generator draws now, pixel for pixel.
void TestAssets::devicePictureIsCurrent()
{
    const QImage drawn = drawDevicePicture();
    QVERIFY(!drawn.isNull());
    const QImage committed = readImage(QStringLiteral(ZORPLET_DEVICE_PICTURE));
    const QString refresh =
        QStringLiteral(ZORPLET_DEVICE_PICTURE " is not what the generator draws now; draw it "
                                              "again with `" ZORPLET_REFRESH_DEVICE_PICTURE "` and commit it");
    // The sizes are compared first, and both checks carry the same message, so a failure tells
    // directly which command draws the picture again.
    QVERIFY2(committed.size() == drawn.size(), qPrintable(refresh));
    QVERIFY2(committed == drawn, qPrintable(refresh));
}

// A full QApplication is needed because several tests start a device with its window to learn the
// outline and the sizes of the controls.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
