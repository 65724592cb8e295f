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

    // The one rasterisation rule: calls span(y, from, to) for each row of the triangle within
    // the clip, top row first, with the columns [from, to) it covers (never empty). Corners in
    // pixels with a top-left origin, y down.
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

template <class Span>
void SoftwareRaster::ForEachRowSpan(const Target& t, Vector2 a, Vector2 b, Vector2 c, Span&& span) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    const float height = c.y - a.y;
    if (!(height > 1e-6f)) return;  // flat, or not a number
    const float longSlope = (c.x - a.x) / height;
    const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    const int yFrom = std::max(t.y0, FirstCentreAtOrAfter(a.y));
    const int yTo = std::min(t.y1, FirstCentreAtOrAfter(c.y));
    const int left = t.x0, right = t.x1;
    for (int y = yFrom; y < yTo; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xLong = a.x + longSlope * (yc - a.y);
        const float xShort = yc < b.y ? a.x + upperSlope * (yc - a.y) : b.x + lowerSlope * (yc - b.y);
        const int from = std::max(left, FirstCentreAtOrAfter(std::min(xLong, xShort)));
        const int to = std::min(right, FirstCentreAtOrAfter(std::max(xLong, xShort)));
        if (from < to) span(y, from, to);
    }
}

}  // namespace engine
