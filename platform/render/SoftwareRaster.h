#pragma once
// Fills flat-coloured triangles (and rectangles) straight into a 32-bit ARGB pixel buffer, row
// by row, for the headless display: SDL's software renderer fills triangles pixel by pixel over
// their bounding boxes (and through a blended copy when blending is on), which made a full board frame cost
// several times the frame budget. Pixel centres sit at +0.5; a pixel belongs to a triangle when
// its centre is inside, counting the left and top edges and not the right and bottom ones, so
// triangles that share an edge never both paint a pixel. Opaque colours are stored, others
// blended over what is there. Used by the display only.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

class SoftwareRaster {
public:
    struct Target {
        std::uint32_t* pixels = nullptr;  // rows top first
        int pitch = 0;                    // pixels from one row to the next
        // Clip rectangle in pixels, top-left origin: [x0, x1) x [y0, y1), within the buffer.
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
    };

    // Channels of 0..1 to bytes, rounded to nearest, without a library call.
    static Rgba ToRgba(const Color& c) {
        auto byte = [](float v) {
            return static_cast<std::uint8_t>((v <= 0.0f ? 0.0f : v >= 1.0f ? 1.0f : v) * 255.0f + 0.5f);
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    static std::uint32_t ToArgb(Rgba c) {
        return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }

    // The first pixel whose centre is at or after v: ceil(v - 0.5), without a library call (this
    // runs twice a row), and held within a range that cannot overflow.
    static int FirstCentreAtOrAfter(float v) {
        const float f = std::clamp(v - 0.5f, -1e8f, 1e8f);
        const int i = static_cast<int>(f);
        return f > static_cast<float>(i) ? i + 1 : i;
    }

    // The one rasterisation rule, worked out once a triangle: the rows [top, bottom) it covers
    // and, for each, the columns. Corners in pixels with a top-left origin, y down.
    class TriangleRows {
    public:
        TriangleRows() = default;
        TriangleRows(Vector2 a, Vector2 b, Vector2 c);
        int top() const { return top_; }
        int bottom() const { return bottom_; }  // at most top when flat, or not a number
        // The columns [from[k], to[k]) of the rows y + k, k < count (each within [top, bottom)),
        // within [left, right); from[k] >= to[k] where a row holds none of its pixel centres.
        // One plain loop over the rows, which the compiler works several rows at a time.
        void Columns(int y, int count, int left, int right, int* from, int* to) const {
            for (int k = 0; k < count; ++k) {
                const float yc = static_cast<float>(y + k) + 0.5f;
                const float xLong = a_.x + longSlope_ * (yc - a_.y);
                const float xShort =
                    yc < b_.y ? a_.x + upperSlope_ * (yc - a_.y) : b_.x + lowerSlope_ * (yc - b_.y);
                from[k] = std::max(left, FirstCentreAtOrAfter(std::min(xLong, xShort)));
                to[k] = std::min(right, FirstCentreAtOrAfter(std::max(xLong, xShort)));
            }
        }

    private:
        Vector2 a_, b_;  // the top and middle corners
        float longSlope_ = 0.0f, upperSlope_ = 0.0f, lowerSlope_ = 0.0f;
        int top_ = 0, bottom_ = 0;
    };

    // Calls span(y, from, to) for each row of the triangle within the clip, top row first, with
    // the columns [from, to) it covers (never empty).
    template <class Span>
    static void ForEachRowSpan(const Target& t, Vector2 a, Vector2 b, Vector2 c, Span&& span);

    // Corners in pixels with a top-left origin, y down.
    static void FillTriangle(const Target& target, Vector2 a, Vector2 b, Vector2 c, Rgba color);
    // Columns [from, to) of one row: opaque colours stored, others blended over what is there.
    static void FillRow(std::uint32_t* row, int from, int to, std::uint32_t argb, Rgba color);
    // An axis-aligned rectangle from (x0, y0) to (x1, y1), top-left origin, by the same pixel
    // rule. SDL's own fill streams every row past the cache, which costs several times more on
    // the many short rows of UI rectangles.
    static void FillRect(const Target& target, float x0, float y0, float x1, float y1, Rgba color);
    // The pixels such a rectangle covers, within the clip: columns [x0, x1), rows [y0, y1).
    struct Span {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    static Span RectPixels(const Target& target, float x0, float y0, float x1, float y1);
};

inline SoftwareRaster::TriangleRows::TriangleRows(Vector2 a, Vector2 b, Vector2 c) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    const float height = c.y - a.y;
    if (!(height > 1e-6f)) return;  // flat, or not a number
    a_ = a;
    b_ = b;
    longSlope_ = (c.x - a.x) / height;
    upperSlope_ = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    lowerSlope_ = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    top_ = FirstCentreAtOrAfter(a.y);
    bottom_ = FirstCentreAtOrAfter(c.y);
}

template <class Span>
void SoftwareRaster::ForEachRowSpan(const Target& t, Vector2 a, Vector2 b, Vector2 c, Span&& span) {
    const TriangleRows rows(a, b, c);
    const int yTo = std::min(t.y1, rows.bottom());
    constexpr int kChunk = 32;
    int from[kChunk], to[kChunk];
    for (int y = std::max(t.y0, rows.top()); y < yTo; y += kChunk) {
        const int count = std::min(kChunk, yTo - y);
        rows.Columns(y, count, t.x0, t.x1, from, to);
        for (int k = 0; k < count; ++k)
            if (from[k] < to[k]) span(y + k, from[k], to[k]);
    }
}

}  // namespace engine
