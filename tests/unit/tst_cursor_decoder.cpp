// SPDX-License-Identifier: MIT
// The layer's reader of cursor files: the stored cursors as Qt's own reader sees them, with their hot spots; and
// the files it refuses, each with its reason, which LoadCursor's fatal message gives.
#include "platform/Cursor.h"
#include "platform/CursorDecoder.h"
#include "platform/Fatal.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty array; readsStoredCursors() checks for that before
// it decodes.
QByteArray storedCursor(const char* name)
{
    QFile file(QStringLiteral(ZORPLET_STORED_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the decoder's reason for refusing, empty on success; the pixels and the hot spot come
// back through shape.
std::string decodes(const QByteArray& bytes, platform::CursorShape& shape)
{
    return platform::cur::decodeCursor(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       std::size_t(bytes.size()), shape);
}

// Overwrites four bytes with the lowest first, the order of numbers in a cursor file: 0xFFFFFFF0
// is stored as F0 FF FF FF.
void putDword(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = char(value >> (8 * k));
}

// Thrown by the test's fatal handler, so that control comes back from LoadCursor with the message.
struct FatalEnd {
    std::string message;
};

} // namespace

class CursorDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void readsStoredCursors_data();
    void readsStoredCursors();
    void refusesOtherFiles_data();
    void refusesOtherFiles();
    void loadCursorEndsNamingTheFile();
};

void CursorDecoderTest::readsStoredCursors_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("hand") << QByteArray("hand.cur");
    QTest::newRow("pen") << QByteArray("pen.cur");
}

// Qt shows the screen's pixels as clear and the others in their colour.
void CursorDecoderTest::readsStoredCursors()
{
    QFETCH(QByteArray, name);
    const QByteArray bytes = storedCursor(name.constData());
    QVERIFY(!bytes.isEmpty());
    platform::CursorShape shape;
    QCOMPARE(decodes(bytes, shape), std::string());
    // ARGB32 is needed for the comparisons below, which read the alpha and match whole pixel
    // values.
    const QImage qt = QImage::fromData(bytes, "cur").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QSize(shape.width, shape.height), qt.size());
    // In a cursor's directory entry the hot spot is two 16-bit numbers, low byte first. The casts
    // keep a byte above 127 from turning negative.
    QCOMPARE(shape.hotX, quint8(bytes[10]) | quint8(bytes[11]) << 8);
    QCOMPARE(shape.hotY, quint8(bytes[12]) | quint8(bytes[13]) << 8);
    int kept = 0;
    int white = 0;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            const QRgb pixel = qt.pixel(x, y);
            const QString at = QStringLiteral("at %1,%2").arg(x).arg(y);
            QVERIFY2(shape.keeps(x, y) == (qAlpha(pixel) == 0), qPrintable(at));
            // The colour is compared only where the cursor covers the screen, as a clear pixel has
            // none to show.
            if (!shape.keeps(x, y))
                QVERIFY2(shape.isWhite(x, y) == (pixel == qRgb(255, 255, 255)), qPrintable(at));
            kept += shape.keeps(x, y);
            white += !shape.keeps(x, y) && shape.isWhite(x, y);
        }
    // The pointer has an outline, a body and the screen around it.
    QVERIFY(kept > 0 && white > 0 && kept + white < shape.width * shape.height);
}

void CursorDecoderTest::refusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = storedCursor("hand.cur");
    // The low byte of the image's offset, where the bitmap header starts; enough while the offset
    // is below 256.
    const qsizetype header = quint8(good[18]);
    QByteArray icon = good;
    // The type field: 1 is an icon, 2 a cursor.
    icon[2] = 1;
    QTest::newRow("an icon file") << icon << "not a cursor file";
    // The file header of 6 bytes and one entry of 16 make 22, so 21 is one short.
    QTest::newRow("shorter than its directory") << good.left(21) << "not a cursor file";
    QByteArray none = good;
    none[4] = 0;
    QTest::newRow("no image") << none << "not a cursor file";
    QByteArray colours = good;
    // The header's bits per pixel: 4 of them make 16 colours.
    colours[header + 14] = 4;
    QTest::newRow("16 colours") << colours << "only monochrome cursors are supported";
    QByteArray beyond = good;
    // The image now starts right behind the last byte, so there is no header to read.
    putDword(beyond, 18, quint32(good.size()));
    QTest::newRow("its image beyond the file") << beyond << "only monochrome cursors are supported";
    QTest::newRow("its rows cut short") << good.left(good.size() - 1) << "the file is truncated";
    QByteArray palette = good;
    // The header's own size, which leads to the colours behind it. Added to an offset of 22 in 32
    // bits it would wrap round to 6, so the check must hold against overflow too.
    putDword(palette, header, 0xFFFFFFF0u);
    QTest::newRow("its colours beyond the file") << palette << "the file is truncated";
}

void CursorDecoderTest::refusesOtherFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    platform::CursorShape shape;
    QCOMPARE(QString::fromStdString(decodes(bytes, shape)), reason);
}

void CursorDecoderTest::loadCursorEndsNamingTheFile()
{
    const QByteArray cut = storedCursor("pen.cur").chopped(40);
    // The handler has to throw: if it returned, LoadCursor would carry on past the error.
    platform::setFatalHandlerForTesting([](const std::string& message) { throw FatalEnd{message}; });
    std::string message;
    try {
        platform::LoadCursor("pen.cur", reinterpret_cast<const unsigned char*>(cut.constData()),
                             std::size_t(cut.size()));
    } catch (const FatalEnd& end) {
        message = end.message;
    }
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // would leave this handler set for later tests.
    platform::setFatalHandlerForTesting({});
    QCOMPARE(message, std::string("Cannot load the cursor \"pen.cur\": the file is truncated."));
}

QTEST_MAIN(CursorDecoderTest)
#include "tst_cursor_decoder.moc"
