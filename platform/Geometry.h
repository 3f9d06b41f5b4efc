// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace platform {

// A place in pixels.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// A rectangle in pixels: its top-left pixel and its size; right() and bottom() are the first column and row
// outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point point) const
    {
        return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return !isEmpty() && !other.isEmpty() && left < other.right() && other.left < right() && top < other.bottom()
            && other.top < bottom();
    }
    // The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const
    {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        const int l = std::min(left, other.left);
        const int t = std::min(top, other.top);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }
    // The pixels both hold; empty where they do not meet.
    constexpr Rect intersected(const Rect& other) const
    {
        if (!intersects(other))
            return {};
        const int l = std::max(left, other.left);
        const int t = std::max(top, other.top);
        return {l, t, std::min(right(), other.right()) - l, std::min(bottom(), other.bottom()) - t};
    }
    // Whether every pixel of the other, a non-empty one, is also in this.
    constexpr bool encloses(const Rect& other) const
    {
        return !other.isEmpty() && other.left >= left && other.top >= top && other.right() <= right()
            && other.bottom() <= bottom();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
