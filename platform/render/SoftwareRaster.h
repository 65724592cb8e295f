#pragma once
// Fills flat-coloured triangles (and rectangles) straight into a 32-bit ARGB pixel buffer, row
// by row, for the headless display: SDL's software renderer fills triangles pixel by pixel over
// their bounding boxes (and through a blended copy when blending is on), which made a full board frame cost
// several times the frame budget. Pixel centres sit at +0.5; a pixel belongs to a triangle when
// its centre is inside, counting the left and top edges and not the right and bottom ones, so
// triangles that share an edge never both paint a pixel. Opaque colours are stored, others
// blended over what is there. Used by the display only.
#include <cstdint>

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

    // Corners in pixels with a top-left origin, y down.
    static void FillTriangle(const Target& target, Vector2 a, Vector2 b, Vector2 c, Rgba color);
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

}  // namespace engine
