// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"
#include "platform/PixelRegion.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class PictureControl;

// A form's face as its controls make it: premultiplied 32-bit pixels (0xAARRGGBB), top row first. It is kept
// between changes, once asked for, and a change makes anew only the part it touched (bench.sh's tick); or any part
// is made straight into another's pixels, as a window's backing store, which then keeps it instead.
class FaceCanvas {
public:
    // The face of a form of this size in pixels, over its back colour as an opaque pixel.
    FaceCanvas(Size size, std::uint32_t ground);

    int width() const { return size.width; }
    int height() const { return size.height; }
    // The kept face, as last composed; none before the first compose().
    const std::uint32_t* pixels() const { return face.data(); }

    // Only what lies inside the outline shows; outside it the face stays transparent. An empty region shows all.
    void setOutline(const PixelRegion& region);
    // The area is to be made anew before the kept face is next copied.
    void invalidate(const Rect& area);
    bool stale() const { return face.empty() || !changed.empty(); }
    // Makes the kept face, or its changed areas, anew from the ground and the controls that meet them, from the
    // bottom of the stack up.
    void compose(const std::vector<std::unique_ptr<PictureControl>>& stack);
    // Pixels of another's, of the face's size at least: the face's top row first, rows `stride` pixels apart; with
    // `opaque`, pixels without alpha, where what lies outside the outline is opaque black.
    struct Target {
        std::uint32_t* pixels;
        std::ptrdiff_t stride;
        bool opaque;
    };
    // Makes these areas of the face anew in the target, or beyond a few of them one area that holds them all; the
    // kept face is left as it is.
    void composeOnto(const std::vector<std::unique_ptr<PictureControl>>& stack, const Target& target,
                     const std::vector<Rect>& areas) const;

private:
    // Rows of pixels of the face's size, one `stride` pixels after the other, where pixels outside the outline are
    // `clear`.
    struct Rows {
        std::uint32_t* first;
        std::ptrdiff_t stride;
        std::uint32_t clear;
        std::uint32_t* operator[](int y) const { return first + y * stride; }
    };
    void composeArea(const std::vector<std::unique_ptr<PictureControl>>& stack, const Rows& rows,
                     const Rect& area) const;
    void fillGround(const Rows& rows, const Rect& area) const;
    void cutToOutline(const Rows& rows, const Rect& area) const;
    std::span<const PixelRegion::Span> insideRuns(int y) const
    {
        const std::size_t row = static_cast<std::size_t>(y);
        const std::size_t begin = row == 0 ? 0 : rowEnds[row - 1];
        return {insideSpans.data() + begin, rowEnds[row] - begin};
    }

    Size size;
    std::uint32_t groundPixel;
    std::vector<std::uint32_t> face;
    // Each row's runs of pixels inside the outline, from left to right: those of row y end at rowEnds[y], and
    // begin where the row above ends.
    std::vector<PixelRegion::Span> insideSpans;
    std::vector<std::size_t> rowEnds;
    // The areas changed since the kept face was last composed; none holds another.
    std::vector<Rect> changed;
};

} // namespace platform
