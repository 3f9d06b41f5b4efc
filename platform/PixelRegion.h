// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {

// A set of pixels, kept row by row as sorted spans that neither touch nor overlap.
class PixelRegion {
public:
    // One run of pixels of a row, from `first` up to, not including, `last`.
    struct Span {
        int first;
        int last;

        friend bool operator==(const Span&, const Span&) = default;
    };
    using Row = std::vector<Span>;

    PixelRegion() = default;
    explicit PixelRegion(const Rect& rect);

    bool isEmpty() const { return rows.empty(); }
    bool contains(Point point) const;
    Rect boundingRect() const;
    // The rows that hold pixels, top to bottom.
    const std::map<int, Row>& spans() const { return rows; }
    // Adds the pixels of a run of one row.
    void addSpan(int y, int first, int last);

    PixelRegion united(const PixelRegion& other) const;
    PixelRegion intersected(const PixelRegion& other) const;
    PixelRegion subtracted(const PixelRegion& other) const;
    PixelRegion exclusiveOr(const PixelRegion& other) const;

    friend bool operator==(const PixelRegion&, const PixelRegion&) = default;

private:
    template <typename Keep>
    PixelRegion combined(const PixelRegion& other, Keep keep) const;

    std::map<int, Row> rows;
};

} // namespace platform
