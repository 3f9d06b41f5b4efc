// SPDX-License-Identifier: MIT
#include "platform/PixelRegion.h"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// The k-th edge of a row's runs: where run k / 2 begins (k even) or ends (k odd).
int edge(const PixelRegion::Span* runs, std::size_t k) { return k % 2 == 0 ? runs[k / 2].first : runs[k / 2].last; }

} // namespace

PixelRegion::PixelRegion(const Rect& rect)
{
    if (rect.isEmpty())
        return;
    reserveRows(static_cast<std::size_t>(rect.height));
    for (int y = rect.top; y < rect.bottom(); ++y) {
        rows.push_back({y, spans.size(), spans.size() + 1});
        spans.push_back({rect.left, rect.right()});
    }
}

bool PixelRegion::contains(Point point) const
{
    const auto row =
        std::lower_bound(rows.begin(), rows.end(), point.y, [](const Row& each, int y) { return each.y < y; });
    if (row == rows.end() || row->y != point.y)
        return false;
    for (std::size_t k = row->begin; k < row->end; ++k)
        if (point.x >= spans[k].first && point.x < spans[k].last)
            return true;
    return false;
}

Rect PixelRegion::boundingRect() const
{
    if (rows.empty())
        return {};
    int left = INT_MAX;
    int right = INT_MIN;
    for (const Row& row : rows) {
        left = std::min(left, spans[row.begin].first);
        right = std::max(right, spans[row.end - 1].last);
    }
    return {left, rows.front().y, right - left, rows.back().y + 1 - rows.front().y};
}

void PixelRegion::addSpan(int y, int first, int last)
{
    if (first >= last)
        return;
    // A run below every row, or right of all of the last row, as an outline is built row by row, goes on the end.
    if (rows.empty() || rows.back().y < y) {
        rows.push_back({y, spans.size(), spans.size() + 1});
        spans.push_back({first, last});
        return;
    }
    if (rows.back().y == y && spans.back().last < first) {
        spans.push_back({first, last});
        ++rows.back().end;
        return;
    }
    PixelRegion run;
    run.addSpan(y, first, last);
    *this = united(run);
}

// A pixel is kept where `keep` holds of its membership in the two rows: a sweep of both rows' edges, left to right.
// Edges of the two at one place are taken together, so that runs that meet there make one.
template <typename Keep>
void PixelRegion::addCombinedRow(int y, const Span* a, const Span* aEnd, const Span* b, const Span* bEnd, Keep keep)
{
    const std::size_t edgesA = 2 * static_cast<std::size_t>(aEnd - a);
    const std::size_t edgesB = 2 * static_cast<std::size_t>(bEnd - b);
    const std::size_t begin = spans.size();
    std::size_t i = 0;
    std::size_t j = 0;
    bool inA = false;
    bool inB = false;
    bool kept = false;
    int start = 0;
    while (i < edgesA || j < edgesB) {
        const int x = std::min(i < edgesA ? edge(a, i) : INT_MAX, j < edgesB ? edge(b, j) : INT_MAX);
        if (i < edgesA && edge(a, i) == x) {
            inA = !inA;
            ++i;
        }
        if (j < edgesB && edge(b, j) == x) {
            inB = !inB;
            ++j;
        }
        const bool keeps = keep(inA, inB);
        if (keeps == kept)
            continue;
        kept = keeps;
        if (keeps)
            start = x;
        else
            spans.push_back({start, x});
    }
    if (spans.size() > begin)
        rows.push_back({y, begin, spans.size()});
}

void PixelRegion::addRows(const PixelRegion& source, RowIterator first, RowIterator last)
{
    if (first == last)
        return;
    const std::size_t from = first->begin;
    const std::size_t to = spans.size();
    spans.insert(spans.end(), source.spans.begin() + std::ptrdiff_t(from),
                 source.spans.begin() + std::ptrdiff_t((last - 1)->end));
    for (; first != last; ++first)
        rows.push_back({first->y, to + (first->begin - from), to + (first->end - from)});
}

// The rows of both regions, top to bottom. Rows that only one region has are kept or left out together, as no
// combination keeps a pixel outside both regions; rows that both have are combined one by one.
template <typename Keep>
PixelRegion PixelRegion::combined(const PixelRegion& other, Keep keep) const
{
    const auto above = [](const Row& row, int y) { return row.y < y; };
    PixelRegion result;
    // Every row of the result comes from a row of either, and a combined row has no more runs than both have.
    result.rows.reserve(rows.size() + other.rows.size());
    result.spans.reserve(spans.size() + other.spans.size());
    auto mine = rows.begin();
    auto theirs = other.rows.begin();
    while (mine != rows.end() || theirs != other.rows.end()) {
        if (theirs == other.rows.end() || (mine != rows.end() && mine->y < theirs->y)) {
            const auto alone =
                theirs == other.rows.end() ? rows.end() : std::lower_bound(mine, rows.end(), theirs->y, above);
            if (keep(true, false))
                result.addRows(*this, mine, alone);
            mine = alone;
        } else if (mine == rows.end() || theirs->y < mine->y) {
            const auto alone =
                mine == rows.end() ? other.rows.end() : std::lower_bound(theirs, other.rows.end(), mine->y, above);
            if (keep(false, true))
                result.addRows(other, theirs, alone);
            theirs = alone;
        } else {
            result.addCombinedRow(mine->y, spans.data() + mine->begin, spans.data() + mine->end,
                                  other.spans.data() + theirs->begin, other.spans.data() + theirs->end, keep);
            ++mine;
            ++theirs;
        }
    }
    return result;
}

PixelRegion PixelRegion::united(const PixelRegion& other) const
{
    return combined(other, [](bool a, bool b) { return a || b; });
}

PixelRegion PixelRegion::intersected(const PixelRegion& other) const
{
    return combined(other, [](bool a, bool b) { return a && b; });
}

PixelRegion PixelRegion::subtracted(const PixelRegion& other) const
{
    return combined(other, [](bool a, bool b) { return a && !b; });
}

PixelRegion PixelRegion::exclusiveOr(const PixelRegion& other) const
{
    return combined(other, [](bool a, bool b) { return a != b; });
}

} // namespace platform
