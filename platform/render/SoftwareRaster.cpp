#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

void FillRow(std::uint32_t* row, int from, int to, std::uint32_t argb, SoftwareRaster::Rgba c) {
    if (c.a == 255) {
        std::fill(row + from, row + to, argb);
        return;
    }
    const std::uint32_t a = c.a, keep = 255 - a;
    for (int x = from; x < to; ++x) {
        const std::uint32_t d = row[x];
        const std::uint32_t r = (c.r * a + ((d >> 16) & 0xFF) * keep + 127) / 255;
        const std::uint32_t g = (c.g * a + ((d >> 8) & 0xFF) * keep + 127) / 255;
        const std::uint32_t b = (c.b * a + (d & 0xFF) * keep + 127) / 255;
        const std::uint32_t out = a + ((d >> 24) * keep + 127) / 255;
        row[x] = (out << 24) | (r << 16) | (g << 8) | b;
    }
}

// The first pixel whose centre is at or after v: ceil(v - 0.5), without a library call (this
// runs twice a row), and held within a range that cannot overflow.
int FirstCentreAtOrAfter(float v) {
    const float f = std::clamp(v - 0.5f, -1e8f, 1e8f);
    const int i = static_cast<int>(f);
    return f > static_cast<float>(i) ? i + 1 : i;
}

}  // namespace

void SoftwareRaster::FillTriangle(const Target& t, Vector2 a, Vector2 b, Vector2 c, Rgba color) {
    if (color.a == 0) return;
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    const float height = c.y - a.y;
    if (!(height > 1e-6f)) return;  // flat, or not a number
    const std::uint32_t argb = (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
                               (std::uint32_t{color.g} << 8) | color.b;
    const float longSlope = (c.x - a.x) / height;
    const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    const int yFrom = std::max(t.y0, FirstCentreAtOrAfter(a.y));
    const int yTo = std::min(t.y1, FirstCentreAtOrAfter(c.y));
    // Locals, so that the stores into the rows cannot be taken to change them.
    const std::ptrdiff_t pitch = t.pitch;
    const int left = t.x0, right = t.x1;
    std::uint32_t* row = t.pixels + yFrom * pitch;
    for (int y = yFrom; y < yTo; ++y, row += pitch) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xLong = a.x + longSlope * (yc - a.y);
        const float xShort = yc < b.y ? a.x + upperSlope * (yc - a.y) : b.x + lowerSlope * (yc - b.y);
        const int from = std::max(left, FirstCentreAtOrAfter(std::min(xLong, xShort)));
        const int to = std::min(right, FirstCentreAtOrAfter(std::max(xLong, xShort)));
        if (from < to) FillRow(row, from, to, argb, color);
    }
}

SoftwareRaster::Span SoftwareRaster::RectPixels(const Target& t, float x0, float y0, float x1, float y1) {
    Span s;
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
    const std::uint32_t argb = (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
                               (std::uint32_t{color.g} << 8) | color.b;
    const std::ptrdiff_t pitch = t.pitch;
    std::uint32_t* row = t.pixels + s.y0 * pitch;
    for (int y = s.y0; y < s.y1; ++y, row += pitch) FillRow(row, s.x0, s.x1, argb, color);
}

}  // namespace engine
