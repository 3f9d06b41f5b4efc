// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Geometry.h"
#include "platform/PixelRegion.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class PictureControl;

// A form's face as its controls make it, kept between their changes: premultiplied 32-bit pixels (0xAARRGGBB), top
// row first. A change makes anew only the part it touched; paints and exposures copy from here.
class FaceCanvas {
public:
    // The face of a form of this size in pixels, over its back colour as an opaque pixel.
    FaceCanvas(Size size, std::uint32_t ground);

    int width() const { return size.width; }
    int height() const { return size.height; }
    const std::uint32_t* pixels() const { return face.data(); }

    // Only what lies inside the outline shows; outside it the face stays transparent. An empty region shows all.
    void setOutline(const PixelRegion& region);
    // The area is to be made anew before the face is next copied.
    void invalidate(const Rect& area);
    bool stale() const { return !changed.empty(); }
    // Makes the changed areas anew from the ground and the controls that meet them, from the bottom of the stack up.
    void compose(const std::vector<std::unique_ptr<PictureControl>>& stack);

private:
    std::uint32_t* row(int y) { return face.data() + static_cast<std::size_t>(y) * size.width; }
    void fillGround(const Rect& area);
    void cutToOutline(const Rect& area);

    Size size;
    std::uint32_t groundPixel;
    std::vector<std::uint32_t> face;
    // Each row's runs of pixels inside the outline, from left to right.
    std::vector<std::vector<PixelRegion::Span>> insideRuns;
    // The areas changed since the face was last composed; none holds another.
    std::vector<Rect> changed;
};

} // namespace platform
