/*
 * Collects triangles and rectangles and paints them in the order added when Resolve is called. Add
 * joins two opaque triangles of one colour that share an edge into a Quad, so a row of both can be
 * one span. Resolve lists the shapes by horizontal band, then finishes one band at a time:
 * ForEachRowSpan turns a shape into column spans and FillRow paints them. The shape list carries
 * the work from Add to Resolve, which empties it.
 */
#include "platform/render/TriangleBatch.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void TriangleBatch::Add(Vector2 a, Vector2 b, Vector2 c, SoftwareRaster::Rgba color) {
    if (color.a == 0) return;  // paints nothing
    const SoftwareRaster::TriangleRows rows(a, b, c);
    // A flat triangle ends here too, since its TriangleRows keeps top and bottom at 0.
    if (rows.bottom() <= rows.top()) return;  // covers no row
    if (color.a == 255 && !shapes_.empty()) {
        // Opaque halves of one colour may be filled in either order, so the union of their
        // columns on a row is what the painter's order leaves there too.
        Shape& before = shapes_.back();
        const SoftwareRaster::Rgba was = before.color;
        const bool sameColor = was.r == color.r && was.g == color.g && was.b == color.b && was.a == color.a;
        if (before.kind == Shape::Kind::Triangle && sameColor) {
            int shared = 0;
            // Counts matching corners: (0,0) (4,0) (4,4) followed by (0,0) (4,4) (0,4) gives 2, a
            // common edge.
            for (const Vector2& p : before.corners) shared += (p == a) + (p == b) + (p == c);
            if (shared >= 2) {
                // The new kind also stops a third triangle from joining.
                before.kind = Shape::Kind::Quad;
                before.second = rows;
                before.top = std::min(before.top, rows.top());
                before.bottom = std::max(before.bottom, rows.bottom());
                return;
            }
        }
    }
    Shape& shape = shapes_.emplace_back();
    shape.color = color;
    shape.top = rows.top();
    shape.bottom = rows.bottom();
    shape.first = rows;
    // Kept for the corner test of the next Add; the filling works from the rows.
    shape.corners[0] = a;
    shape.corners[1] = b;
    shape.corners[2] = c;
}

void TriangleBatch::AddRect(const SoftwareRaster::Span& pixels, SoftwareRaster::Rgba color) {
    if (color.a == 0 || pixels.empty()) return;
    Shape& shape = shapes_.emplace_back();
    shape.kind = Shape::Kind::Rect;
    shape.color = color;
    shape.top = pixels.y0;
    shape.bottom = pixels.y1;
    shape.pixels = pixels;
}

template <class Span>
void TriangleBatch::ForEachRowSpan(const Shape& shape, const SoftwareRaster::Target& t, Span&& span) {
    // The triangle and quad cases write bottom - top entries into arrays of kBandRows, so the
    // target's clip must span no more than one band.
    const int top = std::max(t.y0, shape.top), bottom = std::min(t.y1, shape.bottom);
    switch (shape.kind) {
        case Shape::Kind::Rect: {
            const int x0 = std::max(t.x0, shape.pixels.x0), x1 = std::min(t.x1, shape.pixels.x1);
            if (x0 < x1)
                for (int y = top; y < bottom; ++y) span(y, x0, x1);
            return;
        }
        case Shape::Kind::Triangle: {
            int from[kBandRows], to[kBandRows];
            shape.first.Columns(top, bottom - top, t.x0, t.x1, from, to);
            for (int k = 0; k < bottom - top; ++k)
                if (from[k] < to[k]) span(top + k, from[k], to[k]);
            return;
        }
        case Shape::Kind::Quad: {
            // Each half's columns on the rows it has; a row it has not is empty.
            int from1[kBandRows], to1[kBandRows], from2[kBandRows], to2[kBandRows];
            auto columns = [&](const SoftwareRaster::TriangleRows& half, int* from, int* to) {
                // Clamped so that Columns gets only rows this half has; a half outside the band
                // gets a count of 0.
                const int y0 = std::clamp(half.top(), top, bottom),
                          y1 = std::clamp(half.bottom(), y0, bottom);
                // Equal ends mark a row as empty until Columns fills it in.
                std::fill(from, from + (bottom - top), 0);
                std::fill(to, to + (bottom - top), 0);
                half.Columns(y0, y1 - y0, t.x0, t.x1, from + (y0 - top), to + (y0 - top));
            };
            columns(shape.first, from1, to1);
            columns(shape.second, from2, to2);
            for (int k = 0; k < bottom - top; ++k) {
                const bool one = from1[k] < to1[k], two = from2[k] < to2[k];
                // Overlapping or touching ranges become one span: [2, 5) and [5, 9) give [2, 9).
                // With a gap, as in [2, 5) and [7, 9), each is painted by itself so the gap stays
                // untouched.
                if (one && two && from1[k] <= to2[k] && from2[k] <= to1[k]) {
                    span(top + k, std::min(from1[k], from2[k]), std::max(to1[k], to2[k]));
                    continue;
                }
                if (one) span(top + k, from1[k], to1[k]);
                if (two) span(top + k, from2[k], to2[k]);
            }
            return;
        }
    }
}

void TriangleBatch::Resolve(const SoftwareRaster::Target& t, std::optional<std::uint32_t> clearArgb,
                            int width, int height) {
    // Each shape into the bands its rows fall in, in the order they were added.
    const int bands = (height + kBandRows - 1) / kBandRows;
    // One entry more than there are bands, so that band b's shapes always end at bandStart_[b +
    // 1].
    bandStart_.assign(static_cast<std::size_t>(bands) + 1, 0);
    auto bandsOf = [&](const Shape& shape) {
        const int y0 = std::max(shape.top, t.y0), y1 = std::min(shape.bottom, t.y1);
        // The end is exclusive: with bands of 16 rows, rows [10, 40) would fall in bands [0, 3).
        // The clip must lie within rows 0 to height, or the indices would leave bandStart_.
        return y0 < y1 ? std::pair{y0 / kBandRows, (y1 - 1) / kBandRows + 1} : std::pair{0, 0};
    };
    for (const Shape& shape : shapes_) {
        const auto [from, to] = bandsOf(shape);
        for (int b = from; b < to; ++b) ++bandStart_[static_cast<std::size_t>(b) + 1];
    }
    // Running sums turn counts into starts: counts 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2,
    // 2, 5, so band 2 owns entries 2 to 4.
    for (int b = 0; b < bands; ++b) bandStart_[b + 1] += bandStart_[b];
    bandShapes_.resize(bandStart_.back());
    // A copy of the starts serves as write positions, leaving bandStart_ intact for the painting
    // below.
    bandFill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const auto [from, to] = bandsOf(shapes_[i]);
        // Going through the shapes by index keeps the painter's order within each band.
        for (int b = from; b < to; ++b) bandShapes_[bandFill_[b]++] = i;
    }

    std::uint32_t* const pixels = t.pixels;
    const std::ptrdiff_t pitch = t.pitch;
    for (int band = 0; band < bands; ++band) {
        // A band without shapes still has to be visited when there is a clear colour.
        if (bandStart_[band] == bandStart_[band + 1] && !clearArgb) continue;
        const int top = band * kBandRows, bottom = std::min(height, top + kBandRows);
        SoftwareRaster::Target inBand = t;
        inBand.y0 = std::max(t.y0, top);
        inBand.y1 = std::min(t.y1, bottom);
        // The clear covers the full width whatever the clip, and comes before the band's shapes
        // because translucent ones blend with what is there.
        if (clearArgb)
            for (int y = top; y < bottom; ++y)
                std::fill(pixels + y * pitch, pixels + y * pitch + width, *clearArgb);
        for (std::size_t k = bandStart_[band]; k < bandStart_[band + 1]; ++k) {
            const Shape& shape = shapes_[bandShapes_[k]];
            const std::uint32_t argb = SoftwareRaster::ToArgb(shape.color);
            ForEachRowSpan(shape, inBand, [&](int y, int from, int to) {
                SoftwareRaster::FillRow(pixels + y * pitch, from, to, argb, shape.color);
            });
        }
    }
    // Emptied so that the next Add cannot merge into a shape already painted.
    shapes_.clear();
}

}  // namespace engine
