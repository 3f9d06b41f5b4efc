// SPDX-License-Identifier: MIT
#include "platform/PixelRegion.h"

#include <climits>

namespace platform {

namespace {

bool inside(const PixelRegion::Row& row, int x)
{
    for (const PixelRegion::Span& span : row)
        if (x >= span.first && x < span.last)
            return true;
    return false;
}

// The places in a row where either row's spans begin or end, in order.
std::vector<int> edges(const PixelRegion::Row& a, const PixelRegion::Row& b)
{
    std::vector<int> all;
    for (const PixelRegion::Row* row : {&a, &b})
        for (const PixelRegion::Span& span : *row) {
            all.push_back(span.first);
            all.push_back(span.last);
        }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

} // namespace

PixelRegion::PixelRegion(const Rect& rect)
{
    if (rect.isEmpty())
        return;
    for (int y = rect.top; y < rect.bottom(); ++y)
        rows[y] = {{rect.left, rect.right()}};
}

bool PixelRegion::contains(Point point) const
{
    const auto row = rows.find(point.y);
    return row != rows.end() && inside(row->second, point.x);
}

Rect PixelRegion::boundingRect() const
{
    if (rows.empty())
        return {};
    int left = INT_MAX;
    int right = INT_MIN;
    for (const auto& [y, row] : rows) {
        left = std::min(left, row.front().first);
        right = std::max(right, row.back().last);
    }
    const int top = rows.begin()->first;
    return {left, top, right - left, rows.rbegin()->first + 1 - top};
}

void PixelRegion::addSpan(int y, int first, int last)
{
    if (first >= last)
        return;
    // A run right of all the row holds, as an outline is built row by row, goes on its end.
    Row& row = rows[y];
    if (row.empty() || row.back().last < first) {
        row.push_back({first, last});
        return;
    }
    PixelRegion span;
    span.rows[y] = {{first, last}};
    *this = united(span);
}

// Each row is cut at every edge of either region; a piece belongs when `keep` says so of its membership in the
// two, and pieces that touch join again.
template <typename Keep>
PixelRegion PixelRegion::combined(const PixelRegion& other, Keep keep) const
{
    static const Row none;
    std::vector<int> ys;
    for (const auto& [y, row] : rows)
        ys.push_back(y);
    for (const auto& [y, row] : other.rows)
        ys.push_back(y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    PixelRegion result;
    for (const int y : ys) {
        const auto mine = rows.find(y);
        const auto theirs = other.rows.find(y);
        const Row& a = mine == rows.end() ? none : mine->second;
        const Row& b = theirs == other.rows.end() ? none : theirs->second;
        const std::vector<int> cuts = edges(a, b);
        Row row;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if (!keep(inside(a, cuts[i]), inside(b, cuts[i])))
                continue;
            if (!row.empty() && row.back().last == cuts[i])
                row.back().last = cuts[i + 1];
            else
                row.push_back({cuts[i], cuts[i + 1]});
        }
        if (!row.empty())
            result.rows[y] = std::move(row);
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
