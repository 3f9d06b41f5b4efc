// SPDX-License-Identifier: MIT
// The face composed from a form's controls, against the same stack drawn by Qt's painter: pictures with every
// opacity, of widths that do and do not fill groups of four pixels, stacked, hidden, partly off the face and cut to
// an outline, and pictures of colour indices; and a face kept between changes, made anew only where it was told of
// one.
#include "platform/FaceCanvas.h"
#include "platform/Form.h"
#include "platform/qt/picture/PictureData.h"

#include <QPainter>
#include <QtTest>

#include <functional>

using platform::FaceCanvas;
using platform::PixelRegion;
using platform::Rect;

namespace {

constexpr int FaceWidth = 23;
constexpr int FaceHeight = 17;
constexpr std::uint32_t Ground = 0xFF336699u;

// A picture whose pixel at x, y is `colour(x, y)`, unpremultiplied.
platform::Picture pictureOf(int width, int height, const std::function<QColor(int x, int y)>& colour)
{
    auto data = std::make_shared<platform::Picture::Data>();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colour(x, y));
    data->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return platform::Picture(std::move(data));
}

// Every opacity from clear to opaque along the row, in colours that change down the picture.
platform::Picture gradient(int width, int height)
{
    return pictureOf(width, height, [=](int x, int y) {
        return QColor(200, 40 + y * 10, 90, width == 1 ? 128 : x * 255 / (width - 1));
    });
}

// Each of the 256 opacities once, row by row.
platform::Picture everyAlpha()
{
    return pictureOf(16, 16, [](int x, int y) { return QColor(250, 130, 20 + x, y * 16 + x); });
}

// Opaque pixels of many colours, each channel running through its values at its own pace; under everyAlpha() some
// of them land where rounding half a step up or down makes a difference.
platform::Picture manyColours(int width, int height)
{
    return pictureOf(width, height, [](int x, int y) {
        const int k = y * 16 + x;
        return QColor(k * 31 % 256, (k * 5 + 50) % 256, (k * 17 + 50) % 256);
    });
}

// Groups of opaque and clear pixels that do not start at multiples of four.
platform::Picture stripes(int width, int height)
{
    return pictureOf(width, height,
                     [](int x, int y) { return (x + y) % 7 < 3 ? QColor(10, 220, 30) : QColor(0, 0, 0, 0); });
}

// Colour indices, as GIF pictures are kept: 256 colours, every fifth clear and sixteen in a row, the others opaque,
// each used in turn along the rows.
platform::Picture indexed(int width, int height)
{
    QList<QRgb> palette(256);
    for (int k = 0; k < 256; ++k)
        palette[k] = k % 5 == 0 || (k >= 100 && k < 116) ? 0 : qRgb(k, 255 - k, (k * 7) % 256);
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x + 3 * y) % 256));
    auto data = std::make_shared<platform::Picture::Data>();
    data->image = image;
    return platform::Picture(std::move(data));
}

// An egg-like outline of whole rows with a gap in one of them.
PixelRegion outlineOf()
{
    PixelRegion region;
    for (int y = 1; y < FaceHeight - 1; ++y) {
        const int inset = std::abs(y - FaceHeight / 2) / 2;
        if (y == 6) {
            region.addSpan(y, inset, 9);
            region.addSpan(y, 12, FaceWidth - inset);
        } else {
            region.addSpan(y, inset, FaceWidth - inset);
        }
    }
    return region;
}

// The face as Qt's painter draws the form's visible controls over the ground, bottom up, cut to the outline.
QImage expectedFace(const platform::Form& form, const PixelRegion& outline,
                    platform::Size size = {FaceWidth, FaceHeight})
{
    QImage face(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    const auto inside = [&](int x, int y) { return outline.isEmpty() || outline.contains({x, y}); };
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (inside(x, y))
                face.setPixel(x, y, Ground);
    const auto& stack = form.controls();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const platform::PictureControl& control = **it;
        if (!control.visible() || control.picture().isNull())
            continue;
        const Rect place = control.pixelRect();
        painter.drawImage(place.left, place.top, platform::qt::imageOf(control.picture()));
    }
    painter.end();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (!inside(x, y))
                face.setPixel(x, y, 0);
    return face;
}

QImage imageOf(const FaceCanvas& canvas)
{
    return QImage(reinterpret_cast<const uchar*>(canvas.pixels()), canvas.width(), canvas.height(), canvas.width() * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// The first pixel where two faces differ, or an empty text.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QChar('0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar('0'));
    return {};
}

struct Placed {
    platform::Picture picture;
    int left;
    int top;
    bool visible = true;
};

// Where the canvas composing these controls, listed from the top of the stack down, differs from Qt's painter.
QString composedDifference(const QList<Placed>& controls, const PixelRegion& outline,
                           platform::Size size = {FaceWidth, FaceHeight})
{
    platform::Form form("canvas", size.width * 15, size.height * 15, platform::RGB(0, 0, 0));
    for (int k = 0; k < controls.size(); ++k) {
        platform::PictureControl& control =
            form.addControl("Control", k, controls[k].left * 15.0f, controls[k].top * 15.0f, 0, 0);
        control.setPicture(controls[k].picture);
        control.setVisible(controls[k].visible);
    }
    FaceCanvas canvas(size, Ground);
    canvas.setOutline(outline);
    if (!canvas.stale())
        return QStringLiteral("a new canvas is not stale");
    canvas.compose(form.controls());
    if (canvas.stale())
        return QStringLiteral("still stale after composing");
    return firstDifference(imageOf(canvas), expectedFace(form, outline, size));
}

} // namespace

Q_DECLARE_METATYPE(QList<Placed>)

class FaceCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void composedAsPainted_data();
    void composedAsPainted();
    void indexedPicturesAsPainted();
    void keptUntilToldOfChange();
    void composedOntoTargetWithinItsArea();
};

void FaceCanvasTest::composedAsPainted_data()
{
    QTest::addColumn<QList<Placed>>("controls");
    QTest::addColumn<bool>("outlined");
    // Controls are listed from the top of the stack down.
    for (const int width : {1, 3, 4, 5, 8, 11})
        QTest::addRow("every opacity, %d wide", width) << QList<Placed>{{gradient(width, 6), 2, 3}} << false;
    QTest::newRow("each opacity") << QList<Placed>{{everyAlpha(), 3, 0}} << false;
    QTest::newRow("each opacity over many colours")
        << QList<Placed>{{everyAlpha(), 3, 0}, {manyColours(16, 16), 3, 0}} << false;
    // 128 x (255 - 254) / 255 is just over one half: it rounds up.
    QTest::newRow("half a step, grouped and alone")
        << QList<Placed>{{pictureOf(5, 2, [](int, int) { return QColor(0, 0, 0, 254); }), 2, 2},
                         {pictureOf(5, 2, [](int, int) { return QColor(128, 128, 128); }), 2, 2}}
        << false;
    QTest::newRow("opaque and clear groups out of step")
        << QList<Placed>{{stripes(19, 9), 3, 2}, {gradient(13, 12), 1, 1}} << false;
    QTest::newRow("stacked: the first added on top")
        << QList<Placed>{{gradient(9, 9), 6, 4}, {stripes(12, 10), 2, 2}, {gradient(20, 15), 0, 0}} << false;
    QTest::newRow("a hidden control draws nothing")
        << QList<Placed>{{stripes(12, 10), 2, 2, false}, {gradient(10, 8), 4, 4}} << false;
    QTest::newRow("partly off the face") << QList<Placed>{{gradient(9, 9), -4, -3}, {stripes(10, 10), 18, 12}} << false;
    QTest::newRow("cut to the outline") << QList<Placed>{{stripes(23, 17), 0, 0}, {gradient(15, 17), 4, 0}} << true;
    QTest::newRow("colour indices, clear and opaque, cut to the outline")
        << QList<Placed>{{gradient(9, 9), 6, 4}, {indexed(21, 15), 1, 1}, {manyColours(16, 16), 5, 1}} << true;
}

void FaceCanvasTest::composedAsPainted()
{
    QFETCH(QList<Placed>, controls);
    QFETCH(bool, outlined);
    const QString difference = composedDifference(controls, outlined ? outlineOf() : PixelRegion());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Rows of indices wider than the canvas looks up at once, over and under pictures of 32-bit pixels.
void FaceCanvasTest::indexedPicturesAsPainted()
{
    const platform::Size wide{150, 4};
    for (const QList<Placed>& controls :
         {QList<Placed>{{gradient(11, 4), 60, 0}, {indexed(141, 3), 3, 1}, {manyColours(16, 4), 62, 0}},
          QList<Placed>{{indexed(150, 4), -1, 0}}}) {
        const QString difference = composedDifference(controls, {}, wide);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// Changes the canvas is told of are made anew, however many; one it is not told of stays as it was composed.
void FaceCanvasTest::keptUntilToldOfChange()
{
    platform::Form form("canvas", FaceWidth * 15, FaceHeight * 15, platform::RGB(0, 0, 0));
    std::vector<platform::PictureControl*> dots;
    for (int k = 0; k < 12; ++k) {
        dots.push_back(&form.addControl("Dot", k, (k % 6) * 4 * 15.0f, (k / 6) * 9 * 15.0f, 0, 0));
        dots.back()->setPicture(stripes(3, 3));
    }
    FaceCanvas canvas({FaceWidth, FaceHeight}, Ground);
    canvas.compose(form.controls());
    const QImage before = imageOf(canvas);

    for (platform::PictureControl* dot : dots) {
        dot->setPicture(gradient(3, 3));
        canvas.invalidate(dot->pixelRect());
    }
    canvas.compose(form.controls());
    const QImage expected = expectedFace(form, {});
    QCOMPARE(firstDifference(imageOf(canvas), expected), QString());
    QVERIFY(imageOf(canvas) != before);

    dots[0]->setPicture(stripes(3, 3));
    canvas.compose(form.controls());
    QCOMPARE(firstDifference(imageOf(canvas), expected), QString());
    canvas.invalidate({0, 0, 2, 2});
    canvas.compose(form.controls());
    const QImage changedCorner = expectedFace(form, {});
    QCOMPARE(imageOf(canvas).copy(0, 0, 2, 2), changedCorner.copy(0, 0, 2, 2));
    QVERIFY(changedCorner.pixel(2, 2) != expected.pixel(2, 2));
    QCOMPARE(imageOf(canvas).pixel(2, 2), expected.pixel(2, 2));
}

// Composing onto another's pixels makes the areas asked for, there alone, in rows of any stride; the kept face waits.
void FaceCanvasTest::composedOntoTargetWithinItsArea()
{
    platform::Form form("canvas", FaceWidth * 15, FaceHeight * 15, platform::RGB(0, 0, 0));
    form.addControl("Picture", 0, 2 * 15.0f, 1 * 15.0f, 0, 0).setPicture(gradient(17, 14));
    form.addControl("Picture", 1, 0, 0, 0, 0).setPicture(indexed(FaceWidth, FaceHeight));
    FaceCanvas canvas({FaceWidth, FaceHeight}, Ground);
    canvas.setOutline(outlineOf());
    const QImage expected = expectedFace(form, outlineOf());

    constexpr std::ptrdiff_t stride = FaceWidth + 5;
    constexpr std::uint32_t untouched = 0x12345678u;
    std::vector<std::uint32_t> target(stride * FaceHeight, untouched);
    const Rect area{3, 2, 15, 11};
    canvas.composeOnto(form.controls(), {target.data(), stride, false}, {area, {FaceWidth - 2, FaceHeight - 2, 9, 9}});
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < stride; ++x) {
            const bool made = area.contains({x, y}) || (x >= FaceWidth - 2 && x < FaceWidth && y >= FaceHeight - 2);
            const std::uint32_t pixel = target[y * stride + x];
            QVERIFY2(made ? pixel == expected.pixel(x, y) : pixel == untouched,
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'))));
        }
    QVERIFY(canvas.stale());
    QVERIFY(!canvas.pixels());

    // Nine areas, one pixel each in a row with gaps, are made as the one area that holds them.
    std::fill(target.begin(), target.end(), untouched);
    std::vector<Rect> dots;
    for (int k = 0; k < 9; ++k)
        dots.push_back({2 + 2 * k, 5, 1, 1});
    canvas.composeOnto(form.controls(), {target.data(), stride, false}, dots);
    for (int x = 0; x < stride; ++x)
        QCOMPARE(target[5 * stride + x], x >= 2 && x <= 18 ? std::uint32_t(expected.pixel(x, 5)) : untouched);

    // Pixels without alpha: the face inside the outline, opaque black outside it.
    canvas.composeOnto(form.controls(), {target.data(), stride, true}, {{0, 0, FaceWidth, FaceHeight}});
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x)
            QCOMPARE(target[y * stride + x], std::uint32_t(expected.pixel(x, y)) | 0xFF000000u);
}

QTEST_MAIN(FaceCanvasTest)
#include "tst_face_canvas.moc"
