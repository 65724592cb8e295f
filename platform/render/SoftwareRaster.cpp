/*
 * Turns triangles and rectangles into column ranges per row, cut to the clip, and paints them
 * through FillRow. Both shapes use the pixel-centre rule of FirstCentreAtOrAfter, so neighbours
 * meet without a gap or a doubled pixel.
 */
#include "platform/render/SoftwareRaster.h"

#include <algorithm>

namespace engine {

void SoftwareRaster::FillRow(std::uint32_t* row, int from, int to, std::uint32_t argb, Rgba c) {
    if (c.a == 255) {
        std::fill(row + from, row + to, argb);
        return;
    }
    // Adding 127 before dividing by 255 rounds to nearest: red 255 at alpha 128 over 0 gives 32767
    // / 255 = 128.
    const std::uint32_t a = c.a, keep = 255 - a;
    for (int x = from; x < to; ++x) {
        const std::uint32_t d = row[x];
        const std::uint32_t r = (c.r * a + ((d >> 16) & 0xFF) * keep + 127) / 255;
        const std::uint32_t g = (c.g * a + ((d >> 8) & 0xFF) * keep + 127) / 255;
        const std::uint32_t b = (c.b * a + (d & 0xFF) * keep + 127) / 255;
        // Over an opaque pixel this is a + keep = 255, so the buffer stays opaque; it cannot
        // exceed 255 and spill out of its byte.
        const std::uint32_t out = a + ((d >> 24) * keep + 127) / 255;
        row[x] = (out << 24) | (r << 16) | (g << 8) | b;
    }
}

void SoftwareRaster::FillTriangle(const Target& t, Vector2 a, Vector2 b, Vector2 c, Rgba color) {
    if (color.a == 0) return;
    const std::uint32_t argb = ToArgb(color);
    // Locals, so that the stores into the rows cannot be taken to change them.
    std::uint32_t* const pixels = t.pixels;
    const std::ptrdiff_t pitch = t.pitch;
    ForEachRowSpan(t, a, b, c,
                   [&](int y, int from, int to) { FillRow(pixels + y * pitch, from, to, argb, color); });
}

SoftwareRaster::Span SoftwareRaster::RectPixels(const Target& t, float x0, float y0, float x1, float y1) {
    Span s;
    // Corners may come in either order. Edges 1.2 and 3.5 give columns [1, 3): centre 1.5 is
    // inside, centre 3.5 lies on the right edge and is left out.
    s.x0 = std::max(t.x0, FirstCentreAtOrAfter(std::min(x0, x1)));
    s.x1 = std::min(t.x1, FirstCentreAtOrAfter(std::max(x0, x1)));
    s.y0 = std::max(t.y0, FirstCentreAtOrAfter(std::min(y0, y1)));
    s.y1 = std::min(t.y1, FirstCentreAtOrAfter(std::max(y0, y1)));
    return s;
}

void SoftwareRaster::FillRect(const Target& t, float x0, float y0, float x1, float y1, Rgba color) {
    if (color.a == 0) return;
    const Span s = RectPixels(t, x0, y0, x1, y1);
    if (s.empty()) return;
    const std::uint32_t argb = ToArgb(color);
    const std::ptrdiff_t pitch = t.pitch;
    std::uint32_t* row = t.pixels + s.y0 * pitch;
    for (int y = s.y0; y < s.y1; ++y, row += pitch) FillRow(row, s.x0, s.x1, argb, color);
}

}  // namespace engine
