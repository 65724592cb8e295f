#include "platform/render/TriangleBatch.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace engine {

void TriangleBatch::Add(Vector2 a, Vector2 b, Vector2 c, SoftwareRaster::Rgba color) {
    if (color.a == 0) return;  // paints nothing
    shapes_.push_back({false, a, b, c, {}, color});
}

void TriangleBatch::AddRect(const SoftwareRaster::Span& pixels, SoftwareRaster::Rgba color) {
    if (color.a == 0 || pixels.empty()) return;
    shapes_.push_back({true, {}, {}, {}, pixels, color});
}

template <class Span>
void TriangleBatch::ForEachRowSpan(const Shape& shape, const SoftwareRaster::Target& t, Span&& span) {
    if (!shape.isRect) return SoftwareRaster::ForEachRowSpan(t, shape.a, shape.b, shape.c, span);
    const int x0 = std::max(t.x0, shape.pixels.x0), x1 = std::min(t.x1, shape.pixels.x1);
    const int y1 = std::min(t.y1, shape.pixels.y1);
    if (x0 < x1)
        for (int y = std::max(t.y0, shape.pixels.y0); y < y1; ++y) span(y, x0, x1);
}

namespace {

// The first column in [x, to) whose bit is `set`, or to.
template <bool set>
int NextWith(const std::uint64_t* row, int x, int to) {
    if (x >= to) return to;
    int word = x >> 6;
    std::uint64_t bits = (set ? row[word] : ~row[word]) & (~std::uint64_t{0} << (x & 63));
    while (bits == 0) {
        if (++word << 6 >= to) return to;
        bits = set ? row[word] : ~row[word];
    }
    return std::min(to, (word << 6) + std::countr_zero(bits));
}

}  // namespace

template <class Fill>
void TriangleBatch::ForEachUncovered(const std::uint64_t* row, int from, int to, Fill&& fill) {
    for (int x = NextWith<false>(row, from, to); x < to;) {
        const int end = NextWith<true>(row, x, to);
        fill(x, end);
        x = NextWith<false>(row, end, to);
    }
}

void TriangleBatch::Cover(std::uint64_t* row, int from, int to) {
    const int first = from >> 6, last = (to - 1) >> 6;
    const std::uint64_t head = ~std::uint64_t{0} << (from & 63);
    const std::uint64_t tail = ~std::uint64_t{0} >> (63 - ((to - 1) & 63));
    if (first == last) {
        row[first] |= head & tail;
        return;
    }
    row[first] |= head;
    for (int w = first + 1; w < last; ++w) row[w] = ~std::uint64_t{0};
    row[last] |= tail;
}

void TriangleBatch::Resolve(const SoftwareRaster::Target& t, std::optional<std::uint32_t> clearArgb,
                            int width, int height) {
    wordsPerRow_ = (width + 63) / 64;
    covered_.resize(static_cast<std::size_t>(wordsPerRow_) * kBandRows);  // clear between resolves
    // Each shape into the bands its rows fall in, latest first within a band.
    const int bands = (height + kBandRows - 1) / kBandRows;
    bandStart_.assign(static_cast<std::size_t>(bands) + 1, 0);
    auto bandsOf = [&](const Shape& shape) {
        int y0 = shape.pixels.y0, y1 = shape.pixels.y1;
        if (!shape.isRect) {
            y0 = SoftwareRaster::FirstCentreAtOrAfter(std::min({shape.a.y, shape.b.y, shape.c.y}));
            y1 = SoftwareRaster::FirstCentreAtOrAfter(std::max({shape.a.y, shape.b.y, shape.c.y}));
        }
        y0 = std::max(y0, t.y0);
        y1 = std::min(y1, t.y1);
        // Not a number compares false both ways: such a triangle gets no band.
        return y0 < y1 ? std::pair{y0 / kBandRows, (y1 - 1) / kBandRows + 1} : std::pair{0, 0};
    };
    for (const Shape& shape : shapes_) {
        const auto [from, to] = bandsOf(shape);
        for (int b = from; b < to; ++b) ++bandStart_[static_cast<std::size_t>(b) + 1];
    }
    for (int b = 0; b < bands; ++b) bandStart_[b + 1] += bandStart_[b];
    bandShapes_.resize(bandStart_.back());
    bandFill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (std::size_t i = shapes_.size(); i-- > 0;) {
        const auto [from, to] = bandsOf(shapes_[i]);
        for (int b = from; b < to; ++b) bandShapes_[bandFill_[b]++] = i;
    }

    std::uint32_t* const pixels = t.pixels;
    const std::ptrdiff_t pitch = t.pitch;
    for (int band = 0; band < bands; ++band) {
        if (bandStart_[band] == bandStart_[band + 1] && !clearArgb) continue;
        const int top = band * kBandRows, bottom = std::min(height, top + kBandRows);
        SoftwareRaster::Target inBand = t;
        inBand.y0 = std::max(t.y0, top);
        inBand.y1 = std::min(t.y1, bottom);
        auto bits = [&](int y) { return covered_.data() + static_cast<std::size_t>(y - top) * wordsPerRow_; };
        blends_.clear();
        bool anyCovered = false;
        // Front to back. An opaque shape fills what no later one covered and covers it; a
        // translucent one notes the part no later opaque one covered, to blend once all beneath
        // it is in place.
        for (std::size_t k = bandStart_[band]; k < bandStart_[band + 1]; ++k) {
            const std::size_t i = bandShapes_[k];
            const Shape& shape = shapes_[i];
            const bool opaque = shape.color.a == 255;
            const std::uint32_t argb = SoftwareRaster::ToArgb(shape.color);
            ForEachRowSpan(shape, inBand, [&](int y, int from, int to) {
                std::uint64_t* covered = bits(y);
                if (!opaque) {
                    ForEachUncovered(covered, from, to, [&](int x0, int x1) {
                        blends_.push_back({i, y, x0, x1});
                    });
                    return;
                }
                std::uint32_t* row = pixels + y * pitch;
                ForEachUncovered(covered, from, to,
                                 [&](int x0, int x1) { std::fill(row + x0, row + x1, argb); });
                Cover(covered, from, to);
                anyCovered = true;
            });
        }
        // Under them all, the clear.
        if (clearArgb) {
            for (int y = top; y < bottom; ++y) {
                std::uint32_t* row = pixels + y * pitch;
                ForEachUncovered(bits(y), 0, width,
                                 [&](int x0, int x1) { std::fill(row + x0, row + x1, *clearArgb); });
            }
        }
        // The translucent parts, back to front: noted last shape first.
        for (auto it = blends_.rbegin(); it != blends_.rend(); ++it) {
            const SoftwareRaster::Rgba color = shapes_[it->shape].color;
            SoftwareRaster::FillRow(pixels + it->y * pitch, it->from, it->to, SoftwareRaster::ToArgb(color),
                                    color);
        }
        if (anyCovered) std::fill(covered_.begin(), covered_.end(), std::uint64_t{0});
    }
    shapes_.clear();
}

}  // namespace engine
