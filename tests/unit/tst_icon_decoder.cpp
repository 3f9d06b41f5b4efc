// SPDX-License-Identifier: MIT
// The layer's own decoder of icon files against Qt's reader on the same files: the program's icons and icons of
// every bitmap depth built here, with and without alpha, of widths that need row padding; and the files it must
// leave to the system's reader: damaged, cut short, or holding what is not a plain bitmap.
#include "platform/IconDecoder.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

struct IconShape {
    int width;
    int height;
    int bits;
    bool alpha; // 32 bits only: the image's own alpha, else none and the mask alone
};

void put16(QByteArray& bytes, int value)
{
    const quint16 little = qToLittleEndian(quint16(value));
    bytes.append(reinterpret_cast<const char*>(&little), 2);
}

void put32(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), 4);
}

bool masked(int x, int y) { return (x * y + x) % 5 == 0; }

// One image as an icon file holds it: the bitmap header, the palette, the colour rows and the mask rows, bottom
// row first. Palette indices and colours run in a diagonal pattern. `shown` is what Windows shows of it: the
// colours opaque but where the mask is set, or the image's own alpha where a 32-bit image has any.
QByteArray makeImage(const IconShape& shape, QImage* shown = nullptr)
{
    QImage expected(shape.width, shape.height, QImage::Format_ARGB32);
    std::vector<quint32> palette;
    QByteArray bytes;
    put32(bytes, 40);
    put32(bytes, quint32(shape.width));
    put32(bytes, quint32(shape.height * 2));
    put16(bytes, 1);
    put16(bytes, shape.bits);
    for (int i = 0; i < 6; ++i)
        put32(bytes, 0);
    if (shape.bits <= 8)
        for (int i = 0; i < 1 << shape.bits; ++i) {
            palette.push_back(quint32(i * 16 % 256 | (255 - i * 7 % 256) << 8 | (i * 80 % 256) << 16));
            put32(bytes, palette.back());
        }
    auto padded = [&](qsizetype rowStart) {
        while ((bytes.size() - rowStart) % 4)
            bytes.append('\0');
    };
    for (int y = shape.height - 1; y >= 0; --y) {
        const qsizetype rowStart = bytes.size();
        int bitsInByte = 0;
        unsigned char byte = 0;
        for (int x = 0; x < shape.width; ++x) {
            const int index = (x + 3 * y) % (1 << std::min(shape.bits, 8));
            const quint32 rgb = quint32((x * 29) % 256 << 16 | (y * 53) % 256 << 8 | (x + y) * 17 % 256);
            const quint32 alpha = shape.alpha ? (masked(x, y) ? 0 : quint32(40 + (x * 37 + y * 11) % 216)) : 0;
            const quint32 colour = shape.bits <= 8 ? palette[std::size_t(index)] : rgb;
            expected.setPixel(x, y,
                              shape.alpha        ? (alpha ? alpha << 24 | colour : 0)
                                  : masked(x, y) ? 0
                                                 : 0xFF000000u | colour);
            if (shape.bits == 32) {
                put32(bytes, alpha << 24 | rgb);
            } else if (shape.bits == 24) {
                bytes.append(char(rgb & 0xFF)).append(char(rgb >> 8 & 0xFF)).append(char(rgb >> 16));
            } else {
                byte = static_cast<unsigned char>(byte << shape.bits | index);
                bitsInByte += shape.bits;
                if (bitsInByte == 8) {
                    bytes.append(char(byte));
                    bitsInByte = 0;
                    byte = 0;
                }
            }
        }
        if (bitsInByte)
            bytes.append(char(byte << (8 - bitsInByte)));
        padded(rowStart);
    }
    for (int y = shape.height - 1; y >= 0; --y) {
        const qsizetype rowStart = bytes.size();
        for (int x = 0; x < shape.width; x += 8) {
            unsigned char byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                byte = static_cast<unsigned char>(byte << 1 | (x + bit < shape.width && masked(x + bit, y)));
            bytes.append(char(byte));
        }
        padded(rowStart);
    }
    if (shown)
        *shown = expected;
    return bytes;
}

// An icon file of the images, in their order, from images of their own.
QByteArray makeIconFile(const QList<QByteArray>& images, const QList<IconShape>& shapes)
{
    QByteArray bytes;
    put16(bytes, 0);
    put16(bytes, 1);
    put16(bytes, int(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        bytes.append(char(shapes[i].width % 256)).append(char(shapes[i].height % 256)).append('\0').append('\0');
        put16(bytes, 1);
        put16(bytes, shapes[i].bits);
        put32(bytes, quint32(images[i].size()));
        put32(bytes, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        bytes += image;
    return bytes;
}

QByteArray makeIcon(const QList<IconShape>& shapes, QList<QImage>* shown = nullptr)
{
    QList<QByteArray> images;
    for (const IconShape& shape : shapes) {
        QImage image;
        images << makeImage(shape, &image);
        if (shown)
            *shown << image;
    }
    return makeIconFile(images, shapes);
}

// A picture with every fully transparent pixel 0, as our decoder gives it: such pixels may carry any colour.
QImage cleared(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, 0);
    return image;
}

QList<QImage> qtReads(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images << cleared(reader.read());
    }
    return images;
}

std::optional<std::vector<platform::Image>> oursDecode(const QByteArray& bytes)
{
    return platform::ico::decodeBitmaps(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                        std::size_t(bytes.size()));
}

// Our decoder reads the file, and every image of it as `theirs`.
void decodesAs(const QByteArray& bytes, const QList<QImage>& theirs, const QString& what)
{
    const std::optional<std::vector<platform::Image>> ours = oursDecode(bytes);
    QVERIFY2(ours, qPrintable(what + ": left to the system's reader"));
    QCOMPARE(qsizetype(ours->size()), theirs.size());
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        const platform::Image& image = (*ours)[std::size_t(i)];
        QCOMPARE(QSize(image.width, image.height), theirs[i].size());
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                QVERIFY2(image.pixel(x, y) == theirs[i].pixel(x, y),
                         qPrintable(QStringLiteral("%1, image %2 at %3,%4: %5 against %6")
                                        .arg(what)
                                        .arg(i)
                                        .arg(x)
                                        .arg(y)
                                        .arg(image.pixel(x, y), 8, 16)
                                        .arg(theirs[i].pixel(x, y), 8, 16)));
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<IconShape>)

class IconDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesAsWindowsShows_data();
    void decodesAsWindowsShows();
    void decodesTheProgramsIcons();
    void leavesOtherFilesToTheSystem_data();
    void leavesOtherFilesToTheSystem();
    void leavesEveryCutToTheSystem();
};

void IconDecoderTest::decodesAsWindowsShows_data()
{
    QTest::addColumn<QList<IconShape>>("shapes");
    // Qt agrees up to 8 bits; it leaves a 24-bit image unmasked and a 32-bit one without alpha clear, and rounds
    // alpha through premultiplied pixels.
    QTest::addColumn<bool>("asQt");
    QTest::newRow("1 bit") << QList<IconShape>{{16, 16, 1, false}} << true;
    QTest::newRow("4 bits, 13 wide") << QList<IconShape>{{13, 7, 4, false}} << true;
    QTest::newRow("8 bits, 22 x 22") << QList<IconShape>{{22, 22, 8, false}} << true;
    QTest::newRow("24 bits, 5 wide") << QList<IconShape>{{5, 9, 24, false}} << false;
    QTest::newRow("32 bits with alpha") << QList<IconShape>{{24, 24, 32, true}} << false;
    QTest::newRow("32 bits, no alpha: the mask") << QList<IconShape>{{17, 3, 32, false}} << false;
    QTest::newRow("several sizes and depths")
        << QList<IconShape>{{16, 16, 8, false}, {32, 32, 32, true}, {48, 48, 4, false}} << false;
}

void IconDecoderTest::decodesAsWindowsShows()
{
    QFETCH(QList<IconShape>, shapes);
    QFETCH(bool, asQt);
    QList<QImage> shown;
    const QByteArray bytes = makeIcon(shapes, &shown);
    decodesAs(bytes, shown, QTest::currentDataTag());
    if (asQt)
        decodesAs(bytes, qtReads(bytes), QTest::currentDataTag() + QStringLiteral(", as Qt reads it"));

    // The program reads such a file through the same decoder, on this system too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("shapes.ico")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const platform::PictureFile read = platform::readPictureFile(QFile::encodeName(file.fileName()).toStdString());
    QVERIFY2(read.error.empty(), read.error.c_str());
    const std::vector<platform::Image> images = *oursDecode(bytes);
    QCOMPARE(read.images.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        QVERIFY(read.images[i].size() == images[i].size() && read.images[i].pixels == images[i].pixels);
    // The images are not all transparent nor all opaque: the mask and the alpha were read.
    for (const platform::Image& image : images) {
        const auto clear = std::count(image.pixels.begin(), image.pixels.end(), 0u);
        QVERIFY(clear > 0);
        QVERIFY(clear < qsizetype(image.pixels.size()));
    }
}

void IconDecoderTest::decodesTheProgramsIcons()
{
    int files = 0;
    QDirIterator found(QStringLiteral(ZORPLET_PROGRAM_DIR), {QStringLiteral("*.ico")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        QFile file(found.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        decodesAs(bytes, qtReads(bytes), file.fileName());
        ++files;
    }
    QVERIFY2(files >= 3, qPrintable(QString::number(files) + " icon files"));
}

void IconDecoderTest::leavesOtherFilesToTheSystem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const IconShape shape{16, 16, 8, false};
    QByteArray png = "\x89PNG\r\n\x1a\n" + QByteArray(64, 'x');
    QTest::newRow("a PNG image") << makeIconFile({png}, {shape});
    QByteArray compressed = makeImage(shape);
    compressed[16] = 1;
    QTest::newRow("a run-length compressed bitmap") << makeIconFile({compressed}, {shape});
    QByteArray fewColours = makeImage(shape);
    fewColours[32] = 4;
    QTest::newRow("a pixel past the colours used") << makeIconFile({fewColours}, {shape});
    QByteArray twoPlanes = makeImage(shape);
    twoPlanes[12] = 2;
    QTest::newRow("two planes") << makeIconFile({twoPlanes}, {shape});
    QByteArray huge = makeImage(shape);
    huge[5] = 2;
    QTest::newRow("an image wider than its bytes") << makeIconFile({huge}, {shape});
    QByteArray past = makeIcon({shape});
    past[6 + 12] = char(0xF0);
    QTest::newRow("an image past the file's end") << past;
    QByteArray none = makeIcon({shape});
    none[4] = 0;
    QTest::newRow("no image") << none;
    QByteArray cursor = makeIcon({shape});
    cursor[2] = 2;
    QTest::newRow("a cursor file") << cursor;
}

void IconDecoderTest::leavesOtherFilesToTheSystem()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!oursDecode(bytes));
}

// A file of two images cut after each of its bytes: only the whole file is read.
void IconDecoderTest::leavesEveryCutToTheSystem()
{
    const QByteArray whole = makeIcon({{13, 7, 4, false}, {8, 8, 32, true}});
    QVERIFY(oursDecode(whole));
    for (qsizetype length = 0; length < whole.size(); ++length)
        QVERIFY2(!oursDecode(whole.left(length)), qPrintable(QStringLiteral("the first %1 bytes").arg(length)));
}

QTEST_MAIN(IconDecoderTest)
#include "tst_icon_decoder.moc"
