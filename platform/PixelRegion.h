// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

namespace platform {

// A set of pixels, kept row by row from the top as runs sorted from the left that neither touch nor overlap; the
// rows of all of them, and the runs of all rows, lie in one array each.
class PixelRegion {
public:
    // One run of pixels of a row, from `first` up to, not including, `last`.
    struct Span {
        int first;
        int last;

        friend bool operator==(const Span&, const Span&) = default;
    };

    PixelRegion() = default;
    explicit PixelRegion(const Rect& rect);

    bool isEmpty() const { return rows.empty(); }
    bool contains(Point point) const;
    Rect boundingRect() const;
    // Calls visit(y, first, last) with the runs of each row that holds pixels, top to bottom, as pointers to its
    // first run and past its last.
    template <typename Visit>
    void forEachRow(Visit visit) const
    {
        for (const Row& row : rows)
            visit(row.y, spans.data() + row.begin, spans.data() + row.end);
    }
    // Adds the pixels of a run of one row.
    void addSpan(int y, int first, int last);
    // Makes room for the given number of rows of one run each, as a shape built row by row needs.
    void reserveRows(std::size_t count)
    {
        rows.reserve(count);
        spans.reserve(count);
    }

    PixelRegion united(const PixelRegion& other) const;
    PixelRegion intersected(const PixelRegion& other) const;
    PixelRegion subtracted(const PixelRegion& other) const;
    PixelRegion exclusiveOr(const PixelRegion& other) const;

    friend bool operator==(const PixelRegion&, const PixelRegion&) = default;

private:
    // A row's place and its runs, spans[begin] up to spans[end].
    struct Row {
        int y;
        std::size_t begin;
        std::size_t end;

        friend bool operator==(const Row&, const Row&) = default;
    };

    template <typename Keep>
    PixelRegion combined(const PixelRegion& other, Keep keep) const;
    // Combines the runs of one row of each region into a row of this one at y.
    template <typename Keep>
    void addCombinedRow(int y, const Span* a, const Span* aEnd, const Span* b, const Span* bEnd, Keep keep);
    using RowIterator = std::vector<Row>::const_iterator;
    // Adds the rows of source from first up to last, below every row of this one, as they are.
    void addRows(const PixelRegion& source, RowIterator first, RowIterator last);

    std::vector<Row> rows;
    std::vector<Span> spans;
};

} // namespace platform
