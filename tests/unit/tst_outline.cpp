// SPDX-License-Identifier: MIT
// The window's outline: the pixels that the region calls give, the calls themselves in their order, and the
// region operations of the platform layer.
#include "DeviceFixture.h"

#include "platform/Region.h"
#include "platform/qt/window/FormWindow.h"

#include <QRegion>
#include <QtTest>

#include <utility>
#include <vector>

using Spans = std::vector<std::pair<int, int>>;
// Lets a QVariant hold the spans, which addColumn and QFETCH need. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Spans)

namespace {

// The first and last column of each run of pixels of `region` in row `y`, left to right.
Spans rowSpans(const QRegion& region, int y)
{
    Spans spans;
    // Columns outside -10 to 199 are not looked at. The range must stay wider than the regions
    // under test, or a run would seem to end at its limit.
    for (int x = -10; x < 200; ++x) {
        if (!region.contains(QPoint(x, y)))
            continue;
        if (!spans.empty() && spans.back().second == x - 1)
            spans.back().second = x;
        else
            spans.emplace_back(x, x);
    }
    return spans;
}

// Text makes a failed comparison print the runs themselves: {{64, 70}, {77, 82}} becomes "64-70
// 77-82", and a row without pixels an empty string.
QString describe(const Spans& spans)
{
    QStringList parts;
    for (const auto& [first, last] : spans)
        parts << QStringLiteral("%1-%2").arg(first).arg(last);
    return parts.join(QLatin1Char(' '));
}

// Reads a region's pixels by giving it to a throwaway form and taking that form's mask. The form
// takes the region over, so a handle can be read this way once only; the mask is returned by value
// and outlives the form.
QRegion regionOfHandle(platform::HRGN region)
{
    platform::Form form("probe", 3000, 3000, platform::RGB(0, 0, 0));
    platform::SetWindowRgn(form.hWnd(), region, platform::False);
    return form.window()->mask();
}

} // namespace

// The first three tests look at the outline of the started device; the others make regions of
// their own and read them through regionOfHandle.
class OutlineTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void bounds();
    void regionCallsInOrder();
    void ellipsePixels_data();
    void ellipsePixels();
    void combineModes_data();
    void combineModes();
    void windowTakesTheRegion();
};

void OutlineTest::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Spans>("expected");
    QTest::newRow("24: top of the loop") << 24 << Spans{{70, 76}};
    // The loop alone would give 64-82 here. The top row of the hole, columns 2-7 of a box that
    // starts at 69, takes 71-76 out of it.
    QTest::newRow("29: hole's top row") << 29 << Spans{{64, 70}, {77, 82}};
    QTest::newRow("30: egg's tip") << 30 << Spans{{63, 68}, {79, 83}};
    QTest::newRow("31") << 31 << Spans{{61, 68}, {79, 85}};
    QTest::newRow("32") << 32 << Spans{{58, 68}, {79, 88}};
    QTest::newRow("33: hole's bottom row") << 33 << Spans{{55, 70}, {77, 91}};
    QTest::newRow("34: below the hole") << 34 << Spans{{53, 93}};
    QTest::newRow("39: loop's bottom row") << 39 << Spans{{44, 102}};
    QTest::newRow("40: egg alone") << 40 << Spans{{42, 104}};
    // The tall ellipse is cut off from row 120 down, and from there the round one alone fills the
    // outline. Equal spans in rows 119 and 120 show that the two meet without a step.
    QTest::newRow("119: tall ellipse's last row") << 119 << Spans{{5, 141}};
    QTest::newRow("120: round ellipse's first row") << 120 << Spans{{5, 141}};
    QTest::newRow("140") << 140 << Spans{{6, 140}};
    QTest::newRow("172: lowest row the window shows") << 172 << Spans{{23, 123}};
    // The round ellipse's box ends at 194, and a bottom edge is exclusive, so 193 is the last row
    // with pixels.
    QTest::newRow("193: bottom") << 193 << Spans{{65, 81}};
    QTest::newRow("23: above the loop") << 23 << Spans{};
    QTest::newRow("194: below the bottom") << 194 << Spans{};
}

void OutlineTest::rows()
{
    QFETCH(int, row);
    QFETCH(Spans, expected);
    DeviceFixture fixture;
    const Form1& device = fixture.start();
    QCOMPARE(describe(rowSpans(device.window()->mask(), row)), describe(expected));
}

// A QRect made from two points includes both of them: columns 5 to 141 and rows 24 to 193 are 137
// by 170 pixels.
void OutlineTest::bounds()
{
    DeviceFixture fixture;
    const Form1& device = fixture.start();
    // The window keeps the whole region; only showing it cuts it at the window's edges.
    QCOMPARE(device.window()->mask().boundingRect(), QRect(QPoint(5, 24), QPoint(141, 193)));
}

void OutlineTest::regionCallsInOrder()
{
    DeviceFixture fixture;
    const Form1& device = fixture.start();
    const QStringList calls = fixture.entries().filter(
        QRegularExpression(QStringLiteral("^(Create\\w*Rgn|CombineRgn|SetWindowRgn|SetWindowPos|Left|Top) ")));
    // Five regions made, four combinations, one SetWindowRgn, one SetWindowPos, then Left and Top.
    // The indices used below rely on this count.
    QCOMPARE(calls.size(), 13);

    // Each auxiliary region is made just before its combination; all write into the base.
    const QRegularExpression created(QStringLiteral(" = (\\d+)$"));
    QStringList handles;
    // The base is made at 0; after it, creations and combinations take turns, which puts the other
    // creations at 1, 3, 5 and 7.
    for (const int index : {0, 1, 3, 5, 7}) {
        const QRegularExpressionMatch match = created.match(calls[index]);
        QVERIFY2(match.hasMatch(), qPrintable(calls[index]));
        handles << match.captured(1);
    }
    // The set drops duplicates, so equal sizes mean that no two regions share a handle.
    QCOMPARE(handles.size(), QSet<QString>(handles.begin(), handles.end()).size());
    const QString base = handles[0];
    // The last number of a combination is its mode: 2 joins, 4 cuts out. The order matters: the
    // cut from row 120 down must come before the round ellipse is joined, or it would remove that
    // ellipse's lower part too, and the hole must be cut after the loop is joined, or the loop
    // would fill it again.
    const QStringList expected{
        QStringLiteral("CreateEllipticRgn 5 30 142 220 = %1").arg(base),
        QStringLiteral("CreateEllipticRgn 63 24 84 40 = %1").arg(handles[1]),
        QStringLiteral("CombineRgn %1 %1 %2 2").arg(base, handles[1]),
        QStringLiteral("CreateRectRgn 3 120 145 220 = %1").arg(handles[2]),
        QStringLiteral("CombineRgn %1 %1 %2 4").arg(base, handles[2]),
        QStringLiteral("CreateEllipticRgn 5 60 142 194 = %1").arg(handles[3]),
        QStringLiteral("CombineRgn %1 %1 %2 2").arg(base, handles[3]),
        QStringLiteral("CreateEllipticRgn 69 29 79 34 = %1").arg(handles[4]),
        QStringLiteral("CombineRgn %1 %1 %2 4").arg(base, handles[4]),
        QStringLiteral("SetWindowRgn %1 %2 -1").arg(device.hWnd()).arg(base),
    };
    QCOMPARE(calls.mid(0, 10), expected);
    // Then the topmost step and the centring.
    QVERIFY(calls[10].startsWith(QLatin1String("SetWindowPos ")));
    // Only the start of these entries is compared, as the places depend on the screen.
    QVERIFY(calls[11].startsWith(QLatin1String("Left ")));
    QVERIFY(calls[12].startsWith(QLatin1String("Top ")));
}

// In the 10 x 5 box the centre is at 5, 2.5. The top row's pixel centres lie 2 above it, which
// leaves a half width of 5 * sqrt(1 - (2 / 2.5)^2) = 3. Columns with centres from 2 to 8 are
// inside, so 2-7.
void OutlineTest::ellipsePixels_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("row");
    QTest::addColumn<Spans>("expected");
    // A 10 x 5 box: the corners fall outside, the middle row spans the whole box.
    QTest::newRow("10x5 top") << 0 << 0 << 10 << 5 << 0 << Spans{{2, 7}};
    QTest::newRow("10x5 middle") << 0 << 0 << 10 << 5 << 2 << Spans{{0, 9}};
    QTest::newRow("10x5 bottom") << 0 << 0 << 10 << 5 << 4 << Spans{{2, 7}};
    QTest::newRow("10x5 below") << 0 << 0 << 10 << 5 << 5 << Spans{};
    // A 2 x 2 box holds all four pixels, a 1 x 1 box its one pixel, an empty box none.
    QTest::newRow("2x2") << 4 << 4 << 6 << 6 << 5 << Spans{{4, 5}};
    QTest::newRow("1x1") << 4 << 4 << 5 << 5 << 4 << Spans{{4, 4}};
    QTest::newRow("empty") << 4 << 4 << 4 << 9 << 5 << Spans{};
}

void OutlineTest::ellipsePixels()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(int, row);
    QFETCH(Spans, expected);
    const QRegion region = regionOfHandle(platform::CreateEllipticRgn(left, top, right, bottom));
    QCOMPARE(describe(rowSpans(region, row)), describe(expected));
}

void OutlineTest::combineModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Spans>("expected");
    // Columns 0-5 and 3-8 of row 0.
    QTest::newRow("and") << platform::RGN_AND << Spans{{3, 5}};
    QTest::newRow("or") << platform::RGN_OR << Spans{{0, 8}};
    // The shared columns 3-5 drop out, which leaves two runs.
    QTest::newRow("xor") << platform::RGN_XOR << Spans{{0, 2}, {6, 8}};
    // The order of the sources counts here: the second taken from the first leaves 0-2, the other
    // way round it would be 6-8.
    QTest::newRow("diff") << platform::RGN_DIFF << Spans{{0, 2}};
}

void OutlineTest::combineModes()
{
    QFETCH(int, mode);
    QFETCH(Spans, expected);
    const platform::HRGN first = platform::CreateRectRgn(0, 0, 6, 1);
    const platform::HRGN second = platform::CreateRectRgn(3, 0, 9, 1);
    // CombineRgn writes into a region that already exists, so an empty one is made for it. It is
    // separate from both sources, so that the check on `first` below means something.
    const platform::HRGN result = platform::CreateRectRgn(0, 0, 0, 0);
    platform::CombineRgn(result, first, second, mode);
    QCOMPARE(describe(rowSpans(regionOfHandle(result), 0)), describe(expected));
    // The sources are left as they were.
    QCOMPARE(describe(rowSpans(regionOfHandle(first), 0)), QStringLiteral("0-5"));
}

void OutlineTest::windowTakesTheRegion()
{
    const platform::HRGN region = platform::CreateRectRgn(0, 0, 4, 4);
    // CreateRectRgn takes edges and QRegion a width and a height; the numbers agree only because
    // the rectangle starts at 0, 0.
    QCOMPARE(regionOfHandle(region), QRegion(0, 0, 4, 4));
    // The window owns it now: the handle no longer names a region.
    QCOMPARE(regionOfHandle(region), QRegion());
}

QTEST_MAIN(OutlineTest)
#include "tst_outline.moc"
