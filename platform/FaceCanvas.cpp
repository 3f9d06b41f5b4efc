// SPDX-License-Identifier: MIT
#include "platform/FaceCanvas.h"

#include "platform/Backend.h"
#include "platform/PictureControl.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Beyond a few separate areas to make anew, one area that holds them all is made instead.
void collapseIfMany(std::vector<Rect>& areas)
{
    constexpr std::size_t mostAreas = 8;
    if (areas.size() <= mostAreas)
        return;
    Rect all;
    for (const Rect& area : areas)
        all = all.united(area);
    areas.assign(1, all);
}

// The pixel's two channels at bits 0-7 and 16-23, each times keep / 255, rounded.
constexpr std::uint32_t scaledPair(std::uint32_t pair, std::uint32_t keep)
{
    const std::uint32_t product = pair * keep;
    return ((product + ((product >> 8) & 0x00FF00FF) + 0x00800080) >> 8) & 0x00FF00FF;
}

// A premultiplied pixel drawn over another: the one below shows through by what the one above lacks of opacity.
constexpr std::uint32_t over(std::uint32_t above, std::uint32_t below)
{
    const std::uint32_t alpha = above >> 24;
    if (alpha == 255)
        return above;
    if (alpha == 0)
        return below;
    const std::uint32_t keep = 255 - alpha;
    return above + (scaledPair(below & 0x00FF00FF, keep) | scaledPair((below >> 8) & 0x00FF00FF, keep) << 8);
}

#if defined(__SSE2__)
// Four premultiplied pixels drawn over four others, each channel as `over` makes it.
__m128i overFour(__m128i above, __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    // 255 - alpha of each pixel, in the low half of its 32 bits, then in each of its four 16-bit channels.
    const __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(above, 24));
    const __m128i pairs =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(keep, _MM_SHUFFLE(2, 2, 0, 0)), _MM_SHUFFLE(2, 2, 0, 0));
    const auto scaled = [&](__m128i channels, __m128i factors) {
        const __m128i product = _mm_mullo_epi16(channels, factors);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80)),
                              8);
    };
    const __m128i low = scaled(_mm_unpacklo_epi8(below, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = scaled(_mm_unpackhi_epi8(below, zero), _mm_unpackhi_epi32(pairs, pairs));
    return _mm_add_epi8(above, _mm_packus_epi16(low, high));
}
#endif

// A row of a picture drawn over a row of the face. Groups of four pixels all opaque or all clear, most of a picture,
// are copied or passed over at once.
void drawRow(const std::uint32_t* from, std::uint32_t* to, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i clear = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        auto* const target = reinterpret_cast<__m128i*>(to + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(above, opaque), opaque)) == 0xFFFF)
            _mm_storeu_si128(target, above);
        else if (_mm_movemask_epi8(_mm_cmpeq_epi32(above, clear)) != 0xFFFF)
            _mm_storeu_si128(target, overFour(above, _mm_loadu_si128(target)));
    }
#endif
    for (; x < count; ++x)
        to[x] = over(from[x], to[x]);
}

// A row of colour indices drawn over a row of the face: their palette's colours are opaque or clear, so each either
// takes the pixel's place or leaves it.
void drawIndexedRow(const std::uint8_t* from, const std::uint32_t* palette, std::uint32_t* to, int count)
{
    int x = 0;
#if defined(__SSE2__)
    // Four colours looked up at a time; groups all clear or all opaque, most of a picture, are passed over or copied.
    for (; x + 4 <= count; x += 4) {
        const __m128i colours =
            _mm_setr_epi32(static_cast<int>(palette[from[x]]), static_cast<int>(palette[from[x + 1]]),
                           static_cast<int>(palette[from[x + 2]]), static_cast<int>(palette[from[x + 3]]));
        const __m128i clear = _mm_cmpeq_epi32(colours, _mm_setzero_si128());
        const int clearBytes = _mm_movemask_epi8(clear);
        if (clearBytes == 0xFFFF)
            continue;
        auto* const target = reinterpret_cast<__m128i*>(to + x);
        _mm_storeu_si128(
            target, clearBytes == 0 ? colours : _mm_or_si128(colours, _mm_and_si128(clear, _mm_loadu_si128(target))));
    }
#endif
    for (; x < count; ++x) {
        const std::uint32_t colour = palette[from[x]];
        to[x] = colour ? colour : to[x];
    }
}

} // namespace

FaceCanvas::FaceCanvas(Size size, std::uint32_t ground)
    : size(size)
    , groundPixel(ground)
{
    setOutline({});
}

void FaceCanvas::setOutline(const PixelRegion& region)
{
    // Without an outline the whole face is inside.
    const PixelRegion whole = region.isEmpty() ? PixelRegion(Rect{0, 0, size.width, size.height}) : PixelRegion();
    const PixelRegion& outline = region.isEmpty() ? whole : region;
    const std::size_t rows = static_cast<std::size_t>(std::max(size.height, 0));
    insideSpans.clear();
    rowEnds.assign(rows, 0);
    // The outline's rows come from the top down: each row of the face ends where the spans so far end.
    std::size_t filled = 0;
    outline.forEachRow([&](int y, const PixelRegion::Span* first, const PixelRegion::Span* last) {
        if (y < 0 || y >= size.height)
            return;
        for (; filled < static_cast<std::size_t>(y); ++filled)
            rowEnds[filled] = insideSpans.size();
        for (const PixelRegion::Span* span = first; span != last; ++span) {
            const int left = std::max(span->first, 0);
            const int right = std::min(span->last, size.width);
            if (left < right)
                insideSpans.push_back({left, right});
        }
    });
    for (; filled < rows; ++filled)
        rowEnds[filled] = insideSpans.size();
    invalidate({0, 0, size.width, size.height});
}

void FaceCanvas::invalidate(const Rect& area)
{
    const Rect inside = area.intersected({0, 0, size.width, size.height});
    if (inside.isEmpty())
        return;
    if (std::any_of(changed.begin(), changed.end(), [&](const Rect& kept) { return kept.encloses(inside); }))
        return;
    std::erase_if(changed, [&](const Rect& kept) { return inside.encloses(kept); });
    changed.push_back(inside);
    collapseIfMany(changed);
}

// The back colour inside the outline, clear outside it.
void FaceCanvas::fillGround(const Rows& rows, const Rect& area) const
{
    for (int y = area.top; y < area.bottom(); ++y) {
        std::uint32_t* pixel = rows[y];
        std::fill(pixel + area.left, pixel + area.right(), rows.clear);
        for (const PixelRegion::Span& run : insideRuns(y)) {
            const int left = std::max(run.first, area.left);
            const int right = std::min(run.last, area.right());
            if (left < right)
                std::fill(pixel + left, pixel + right, groundPixel);
        }
    }
}

// Clears what the controls drew outside the outline: the pixels before, between and after each row's runs.
void FaceCanvas::cutToOutline(const Rows& rows, const Rect& area) const
{
    for (int y = area.top; y < area.bottom(); ++y) {
        std::uint32_t* pixel = rows[y];
        int x = area.left;
        for (const PixelRegion::Span& run : insideRuns(y)) {
            if (x < run.first)
                std::fill(pixel + x, pixel + std::min(run.first, area.right()), rows.clear);
            x = std::max(x, run.last);
            if (x >= area.right())
                break;
        }
        if (x < area.right())
            std::fill(pixel + x, pixel + area.right(), rows.clear);
    }
}

// A control's picture shows at its own size from the control's corner, within the control's rectangle: a change
// of the control makes anew all it can draw on.
void FaceCanvas::composeArea(const std::vector<std::unique_ptr<PictureControl>>& stack, const Rows& rows,
                             const Rect& area) const
{
    fillGround(rows, area);
    bool drawn = false;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const PictureControl& control = **it;
        if (!control.visible() || control.picture().isNull())
            continue;
        const Rect bounds = control.pixelRect();
        if (!bounds.intersects(area))
            continue;
        const backend::PicturePixels source = backend::picturePixels(control.picture());
        const Rect place{bounds.left, bounds.top, std::min(bounds.width, source.width),
                         std::min(bounds.height, source.height)};
        const Rect overlap = place.intersected(area);
        if (overlap.isEmpty())
            continue;
        for (int y = overlap.top; y < overlap.bottom(); ++y) {
            const std::ptrdiff_t from =
                static_cast<std::ptrdiff_t>(y - place.top) * source.stride + (overlap.left - place.left);
            if (source.indices)
                drawIndexedRow(source.indices + from, source.palette, rows[y] + overlap.left, overlap.width);
            else
                drawRow(source.pixels + from, rows[y] + overlap.left, overlap.width);
        }
        drawn = true;
    }
    if (drawn)
        cutToOutline(rows, area);
}

void FaceCanvas::compose(const std::vector<std::unique_ptr<PictureControl>>& stack)
{
    if (face.empty()) {
        face.resize(static_cast<std::size_t>(std::max(size.width, 0)) * std::max(size.height, 0));
        changed.assign(1, {0, 0, size.width, size.height});
    }
    for (const Rect& area : changed)
        composeArea(stack, {face.data(), size.width, 0}, area);
    changed.clear();
}

void FaceCanvas::composeOnto(const std::vector<std::unique_ptr<PictureControl>>& stack, const Target& target,
                             const std::vector<Rect>& areas) const
{
    const Rect face{0, 0, size.width, size.height};
    std::vector<Rect> made;
    for (const Rect& area : areas)
        if (const Rect inside = area.intersected(face); !inside.isEmpty())
            made.push_back(inside);
    collapseIfMany(made);
    // Inside the outline every pixel is opaque already, being made over the opaque ground.
    const Rows rows{target.pixels, target.stride, target.opaque ? 0xFF000000u : 0u};
    for (const Rect& area : made)
        composeArea(stack, rows, area);
}

} // namespace platform
