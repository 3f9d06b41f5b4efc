// SPDX-License-Identifier: MIT
// The layer's GIF decoder against Qt's own reader on the same files, and against giflib's reference on those and on
// damaged or hostile ones, where it must give what that gives on every file.
#include "face/AssetFiles.h"
#include "platform/GifDecoder.h"
#include "tests/common/GiflibDecoder.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

struct GifShape {
    int screenWidth;
    int screenHeight;
    int left;
    int top;
    int width;
    int height;
    bool interlaced;
    bool localColours;
    int transparent;      // palette index, or -1
    int colourCount = 16; // a power of two up to 256
};

int writeToArray(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A GIF whose pixels run through its palette in a diagonal pattern.
QByteArray makeGif(const GifShape& shape)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToArray, &error);
    const int count = shape.colourCount;
    std::vector<GifColorType> colours(count);
    for (int i = 0; i < count; ++i)
        colours[i] = {GifByteType(i * 256 / count), GifByteType(255 - i * 256 / count), GifByteType((i * 80) % 256)};
    ColorMapObject* map = GifMakeMapObject(count, colours.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, shape.screenWidth, shape.screenHeight, GifBitSize(count), 0,
                      shape.localColours ? nullptr : map);
    if (shape.transparent >= 0) {
        GraphicsControlBlock control{};
        control.TransparentColor = shape.transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    EGifPutImageDesc(gif, shape.left, shape.top, shape.width, shape.height, shape.interlaced,
                     shape.localColours ? map : nullptr);
    std::vector<GifPixelType> line(shape.width);
    // Interlaced rows are written in the order of the four passes.
    std::vector<int> rows;
    if (shape.interlaced) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < shape.height; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < shape.height; ++y)
            rows.push_back(y);
    }
    for (int y : rows) {
        for (int x = 0; x < shape.width; ++x)
            line[x] = GifPixelType((x + 3 * y) % count);
        EGifPutLine(gif, line.data(), shape.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

QImage qtReads(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
}

// The layer's decoder, as it decodes the file.
platform::Image decodes(const QByteArray& bytes, QString& error)
{
    platform::Image picture;
    error = QString::fromStdString(
        platform::gif::decode(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), picture));
    return picture;
}

// The layer's decoder, its picture as a Qt image; null with the reason when it refuses the file.
QImage sharedDecodes(const QByteArray& bytes, QString& error)
{
    const platform::Image picture = decodes(bytes, error);
    if (picture.isNull())
        return {};
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, picture.pixel(x, y));
    return image;
}

// Both decoders refuse the file, or both give the same pixels.
void decodersAgree(const QByteArray& bytes, const QString& what)
{
    QString giflibError;
    QString sharedError;
    const QImage giflib = giflib::decodeGif(bytes, giflibError);
    const QImage shared = sharedDecodes(bytes, sharedError);
    QVERIFY2(shared.isNull() != sharedError.isEmpty(), qPrintable(what + ": a picture and a reason, or neither"));
    QVERIFY2(giflib.isNull() == shared.isNull(),
             qPrintable(what + ": giflib says \"" + giflibError + "\", the shared decoder \"" + sharedError + '"'));
    QVERIFY2(giflib == shared, qPrintable(what + ": the pixels differ"));
}

} // namespace

Q_DECLARE_METATYPE(GifShape)

class GifDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesAsQtDoes_data();
    void decodesAsQtDoes();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesCodesNotYetDefined();
    void sharedDecoderAgreesOnFiles();
    void sharedDecoderAgreesOnEveryCut();
};

void GifDecoderTest::decodesAsQtDoes_data()
{
    QTest::addColumn<GifShape>("shape");
    QTest::newRow("plain") << GifShape{20, 13, 0, 0, 20, 13, false, false, -1};
    QTest::newRow("transparent colour") << GifShape{20, 13, 0, 0, 20, 13, false, false, 5};
    QTest::newRow("interlaced") << GifShape{17, 31, 0, 0, 17, 31, true, false, -1};
    QTest::newRow("interlaced with transparency") << GifShape{9, 19, 0, 0, 9, 19, true, false, 0};
    QTest::newRow("local colour table") << GifShape{12, 12, 0, 0, 12, 12, false, true, 3};
    QTest::newRow("image placed inside a larger screen") << GifShape{30, 20, 4, 3, 10, 9, false, false, -1};
    QTest::newRow("256 colours placed inside a larger screen") << GifShape{30, 20, 4, 3, 20, 9, false, false, -1, 256};
    QTest::newRow("256 colours, one transparent, placed") << GifShape{30, 20, 4, 3, 20, 9, false, true, 200, 256};
}

void GifDecoderTest::decodesAsQtDoes()
{
    QFETCH(GifShape, shape);
    const QByteArray bytes = makeGif(shape);
    QString error;
    const QImage ours = sharedDecodes(bytes, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ours.size(), QSize(shape.screenWidth, shape.screenHeight));

    int transparentPixels = 0;
    const QImage theirs = qtReads(bytes);
    QCOMPARE(theirs.size(), ours.size());
    const QRect image(shape.left, shape.top, shape.width, shape.height);
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            transparentPixels += qAlpha(a) == 0;
            // Around a smaller image the screen stays clear (Qt paints it in the background colour).
            if (!image.contains(x, y)) {
                QCOMPARE(qAlpha(a), 0);
                continue;
            }
            // Transparent pixels may carry any colour; opaque ones must match exactly.
            QVERIFY2(
                qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b),
                qPrintable(QStringLiteral("at %1,%2: %3 against Qt's %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
        }
    }
    const bool placed = shape.width < shape.screenWidth;
    QCOMPARE(transparentPixels > 0, shape.transparent >= 0 || placed);
    // Colour indices where one is free for the clear pixels; a full table with clear pixels and no transparent
    // colour has none.
    const bool indexed = !(placed && shape.transparent < 0 && shape.colourCount == 256);
    QCOMPARE(decodes(bytes, error).isIndexed(), indexed);
    decodersAgree(bytes, QTest::currentDataTag());
}

void GifDecoderTest::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = makeGif({40, 40, 0, 0, 40, 40, false, false, -1});
    QTest::newRow("cut in its image data") << good.left(good.size() / 2);
    QTest::newRow("cut in its header") << good.left(10);
    QTest::newRow("cut before its trailer") << good.left(good.size() - 2);
    // giflib gives this failure no code of its own.
    QTest::newRow("cut right after its first image's description") << good.left(good.indexOf(',', 13) + 10);
    QByteArray huge = good;
    huge[6] = char(0xff);
    huge[7] = char(0xff);
    huge[8] = char(0xff);
    huge[9] = char(0xff);
    QTest::newRow("a 65535 x 65535 screen with a small image") << huge;
    QTest::newRow("no image at all") << makeGif({8, 8, 0, 0, 8, 8, false, false, -1}).left(13 + 48)
            + QByteArray(1, ';');
}

void GifDecoderTest::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QString error;
    const QImage image = giflib::decodeGif(bytes, error);
    QVERIFY(image.isNull());
    QVERIFY(!error.isEmpty());
    const QImage shared = sharedDecodes(bytes, error);
    QVERIFY(shared.isNull());
    QVERIFY(!error.isEmpty());
}

// A file whose LZW data name a code beyond those defined so far (found by fuzzing): giflib passes it with pixels of
// its own making, the layer's decoder refuses it as damaged.
void GifDecoderTest::refusesCodesNotYetDefined()
{
    const QByteArray bytes =
        QByteArray::fromBase64("R0lGODlhCgAKAPMAAD4+QlhZXmFiZ3J0ent9hGprcYSGjY2Olp6gqZaXoAAAAAAAAAAAAAAA"
                               "AAAAAAAAACH5BAEAAAoALAAAACAKAAoAAAQwUElAgZwgBCHoDJaXoAAAAAAAEEZ5GghytJRA"
                               "HHJyDPV46DtTIXUIYgqFkOdSsUgiADs=");
    QString error;
    QVERIFY(!giflib::decodeGif(bytes, error).isNull());
    QVERIFY(sharedDecodes(bytes, error).isNull());
    QCOMPARE(error, QStringLiteral("The GIF data is damaged"));
}

// Every GIF of the program's asset folders, and the files the fuzzing kept.
void GifDecoderTest::sharedDecoderAgreesOnFiles()
{
    int files = 0;
    for (const QString& folder : {QStringLiteral(ZORPLET_PROGRAM_DIR), QStringLiteral(ZORPLET_GIF_REGRESSIONS)}) {
        QDirIterator found(folder, {QStringLiteral("*.gif")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            QFile file(found.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            decodersAgree(file.readAll(), file.fileName());
            ++files;
        }
    }
    const std::vector<std::string> assets = AssetFiles::all();
    const auto programGifs =
        std::count_if(assets.begin(), assets.end(), [](const std::string& asset) { return asset.ends_with(".gif"); });
    QVERIFY2(files > programGifs, qPrintable(QString::number(files) + " files"));
}

// A face picture and an interlaced one with a local colour table, cut after each of their bytes.
void GifDecoderTest::sharedDecoderAgreesOnEveryCut()
{
    QFile face(QStringLiteral(ZORPLET_PROGRAM_DIR "/images/icon0.gif"));
    QVERIFY(face.open(QIODevice::ReadOnly));
    for (const QByteArray& whole : {face.readAll(), makeGif({13, 21, 2, 3, 9, 17, true, true, 4})})
        for (qsizetype length = 0; length <= whole.size(); ++length)
            decodersAgree(whole.left(length), QStringLiteral("the first %1 of %2 bytes").arg(length).arg(whole.size()));
}

QTEST_MAIN(GifDecoderTest)
#include "tst_gif_decoder.moc"
