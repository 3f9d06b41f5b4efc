// SPDX-License-Identifier: MIT
// The pixel sets that the region calls combine, without any window: every mode of a combination against the
// pixels it must hold, runs kept sorted and apart (so that the same pixels always make the same region), and the
// bounding rectangle.
#include "platform/PixelRegion.h"
#include "platform/Region.h"

#include <QtTest>

#include <functional>

using platform::PixelRegion;
using platform::Rect;

namespace {

using Shape = std::function<bool(int x, int y)>;
using Mode = std::function<bool(bool, bool)>;

// Every pixel test is made over this box, which holds every shape with a margin.
constexpr Rect Box{-3, -3, 30, 30};

// Builds the expected region a pixel at a time, with no combination involved. The end of a span is
// exclusive, hence x + 1. Pixels outside `over` are left out without notice, so the box must hold
// the whole shape.
PixelRegion regionOf(const Shape& shape, const Rect& over = Box)
{
    PixelRegion region;
    for (int y = over.top; y < over.bottom(); ++y)
        for (int x = over.left; x < over.right(); ++x)
            if (shape(x, y))
                region.addSpan(y, x, x + 1);
    return region;
}

Shape rect(const Rect& box)
{
    // The box is captured by value because the Shape outlives the argument.
    return [box](int x, int y) { return box.contains({x, y}); };
}

// Runs of a row lie left to right with a gap between each two.
bool runsApart(const PixelRegion& region)
{
    // Both comparisons are strict: an empty run fails, and so do two that touch, such as 0 to 5
    // and 5 to 8, which should have been one. Testing for the first run comes before looking at
    // span - 1, which would otherwise lie before the row.
    bool apart = true;
    region.forEachRow([&](int, const PixelRegion::Span* first, const PixelRegion::Span* last) {
        for (const PixelRegion::Span* span = first; span != last; ++span)
            apart = apart && span->first < span->last && (span == first || (span - 1)->last < span->first);
    });
    return apart;
}

} // namespace

// QFETCH reads these types out of a QVariant, so they must be declared as metatypes here, outside
// any namespace.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Rect)

class PixelRegionTest : public QObject {
    Q_OBJECT

private slots:
    void combinations_data();
    void combinations();
    void boundingRect();
    void ellipses_data();
    void ellipses();
};

void PixelRegionTest::combinations_data()
{
    QTest::addColumn<Shape>("a");
    QTest::addColumn<Shape>("b");
    // Squared distances of 16 to 64 from 10, 10 are radii of 4 to 8. Row 10 thus has two runs, 2-6
    // and 14-18, with the hole between them.
    const Shape ring = [](int x, int y) {
        const int d = (x - 10) * (x - 10) + (y - 10) * (y - 10);
        return d <= 64 && d >= 16;
    };
    // Teeth two columns wide with gaps of two: 0-1, 4-5 and so on to 20-21. The test for x >= 0 is
    // needed, as the remainder of a negative x is not positive and would pass x % 4 < 2.
    const Shape comb = [](int x, int y) { return y >= 2 && y < 20 && x >= 0 && x < 24 && x % 4 < 2; };
    QTest::newRow("overlapping rectangles") << rect({0, 0, 10, 6}) << rect({5, 3, 10, 6});
    // United, these must become the single run 0-9, with no seam at column 5.
    QTest::newRow("rectangles meeting edge to edge") << rect({0, 0, 5, 5}) << rect({5, 0, 5, 5});
    QTest::newRow("rectangles meeting at rows") << rect({0, 0, 5, 5}) << rect({0, 5, 5, 5});
    QTest::newRow("one inside the other") << rect({0, 0, 20, 20}) << rect({5, 5, 4, 4});
    QTest::newRow("apart") << rect({0, 0, 3, 3}) << rect({10, 12, 3, 3});
    QTest::newRow("apart on the same rows") << rect({0, 0, 3, 3}) << rect({6, 1, 3, 3});
    QTest::newRow("the second one left of the first") << rect({5, 0, 10, 6}) << rect({0, 3, 10, 6});
    QTest::newRow("one left edge") << rect({0, 0, 5, 5}) << rect({0, 2, 8, 5});
    QTest::newRow("one right edge") << rect({3, 0, 5, 5}) << rect({0, 2, 8, 5});
    QTest::newRow("ring and rectangle") << ring << rect({8, 0, 4, 25});
    QTest::newRow("comb and ring") << comb << ring;
    QTest::newRow("one empty") << rect({2, 2, 6, 6}) << rect({0, 0, 0, 0});
}

void PixelRegionTest::combinations()
{
    QFETCH(Shape, a);
    QFETCH(Shape, b);
    const PixelRegion first = regionOf(a);
    const PixelRegion second = regionOf(b);
    // Each result is paired with the rule that says, from a pixel's membership in the first and
    // the second region, whether the result holds it.
    const std::pair<const char*, std::pair<PixelRegion, Mode>> modes[] = {
        {"and", {first.intersected(second), [](bool p, bool q) { return p && q; }}},
        {"or", {first.united(second), [](bool p, bool q) { return p || q; }}},
        {"diff", {first.subtracted(second), [](bool p, bool q) { return p && !q; }}},
        {"xor", {first.exclusiveOr(second), [](bool p, bool q) { return p != q; }}},
    };
    for (const auto& [name, combination] : modes) {
        const auto& [region, keep] = combination;
        for (int y = Box.top; y < Box.bottom(); ++y)
            for (int x = Box.left; x < Box.right(); ++x)
                QVERIFY2(region.contains({x, y}) == keep(a(x, y), b(x, y)),
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(x).arg(y)));
        // The pixel test above cannot notice a run split in two, since contains would answer the
        // same.
        QVERIFY2(runsApart(region), name);
        // The same pixels make the same region, however they were put together.
        QVERIFY2(region == regionOf([&](int x, int y) { return keep(a(x, y), b(x, y)); }), name);
    }
}

void PixelRegionTest::boundingRect()
{
    QCOMPARE(PixelRegion().boundingRect(), Rect());
    QVERIFY(PixelRegion().isEmpty());
    QVERIFY(PixelRegion(Rect{4, 4, 0, 3}).isEmpty());
    // Columns 2-4 of rows 7-8, and columns 10-13 of row 1. Together they reach from 2 to 14 and
    // from 1 to 9, ends exclusive, hence a width of 12 and a height of 8.
    const PixelRegion two = PixelRegion(Rect{2, 7, 3, 2}).united(PixelRegion(Rect{10, 1, 4, 1}));
    QCOMPARE(two.boundingRect(), (Rect{2, 1, 12, 8}));
    // Inside the bounding rectangle but one column right of the lower part; the next two checks
    // are that part's last pixel and the one below it.
    QVERIFY(!two.contains({5, 7}));
    QVERIFY(two.contains({4, 8}));
    QVERIFY(!two.contains({4, 9}));
}

void PixelRegionTest::ellipses_data()
{
    QTest::addColumn<Rect>("box");
    // Odd and even sizes, very flat and very narrow boxes, and some at negative places. The last
    // two are the boxes of the device outline's tall ellipse and of its hole.
    for (const Rect& box : {Rect{0, 0, 1, 1}, Rect{0, 0, 2, 7}, Rect{1, 2, 9, 9}, Rect{-3, -2, 10, 11},
                            Rect{0, 0, 27, 5}, Rect{2, 0, 4, 26}, Rect{0, 0, 26, 26}, Rect{-3, -3, 30, 29},
                            Rect{0, 0, 60, 3}, Rect{5, 30, 137, 190}, Rect{69, 29, 10, 5}})
        QTest::addRow("%d,%d %dx%d", box.left, box.top, box.width, box.height) << box;
}

// An ellipse holds the pixels whose centres lie inside it, compared in integers with every length doubled.
void PixelRegionTest::ellipses()
{
    QFETCH(Rect, box);
    // For a 10 x 5 box at 0, 0, pixel 2, 0 has dx = -5 and dy = -4: 25 * 25 + 16 * 100 = 2225,
    // within 100 * 25 = 2500. Pixel 1, 0 has dx = -7 and gives 2825, so it is outside.
    const Shape centreInside = [box](int x, int y) {
        const long long w = box.width, h = box.height;
        const long long dx = 2LL * x + 1 - (2LL * box.left + w), dy = 2LL * y + 1 - (2LL * box.top + h);
        return box.contains({x, y}) && dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
    };
    const platform::HRGN ellipse = platform::CreateEllipticRgn(box.left, box.top, box.right(), box.bottom());
    // Scanned over the ellipse's own box, since some of these reach beyond Box.
    QVERIFY(platform::RegionPixels(ellipse) == regionOf(centreInside, box));
    // Keeps the comparison from passing with two empty regions.
    QVERIFY(!platform::RegionPixels(ellipse).isEmpty());
}

QTEST_GUILESS_MAIN(PixelRegionTest)
#include "tst_pixel_region.moc"
