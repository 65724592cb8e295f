#pragma once
// The flat triangles (and rectangles) of a run of drawing, filled together so that each pixel is written
// about once. A board frame covers its screen two to three times over, under a full-screen clear: in the
// painter's order that is three to four writes of every pixel. Resolving walks the triangles front to back:
// an opaque one fills only what no later opaque one covered, a translucent one notes that part; then the
// pending clear (if any) fills what nothing covered, and the noted parts are blended in the painter's order
// over what is now beneath them. Every pixel ends as the painter's order would leave it. The covered pixels
// are kept as one bit each; every buffer is reused from frame to frame. All triangles of a batch are filled
// within one clip. Used by the headless display only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/SoftwareRaster.h"

namespace engine {

class TriangleBatch {
public:
    // Corners in pixels with a top-left origin, y down, as SoftwareRaster::FillTriangle takes them.
    void Add(Vector2 a, Vector2 b, Vector2 c, SoftwareRaster::Rgba color);
    // The pixels of a rectangle, as SoftwareRaster::RectPixels gives them.
    void AddRect(const SoftwareRaster::Span& pixels, SoftwareRaster::Rgba color);
    bool empty() const { return shapes_.empty(); }
    // Forgets the shapes without filling them (something opaque is about to cover them all).
    void Drop() { shapes_.clear(); }

    // Fills the triangles into the target's clip, over a clear of the whole buffer (columns and
    // rows [0, width) x [0, height), whatever the clip) in the colour given, then empties.
    void Resolve(const SoftwareRaster::Target& target, std::optional<std::uint32_t> clearArgb, int width,
                 int height);

private:
    struct Shape {
        bool isRect = false;
        Vector2 a, b, c;              // a triangle's corners
        SoftwareRaster::Span pixels;  // a rectangle's
        SoftwareRaster::Rgba color;
    };
    struct Blend {
        std::size_t shape = 0;
        int y = 0, from = 0, to = 0;
    };

    // Calls fill(from, to) on each run of columns of [from, to) the row does not cover.
    template <class Fill>
    static void ForEachUncovered(const std::uint64_t* row, int from, int to, Fill&& fill);
    static void Cover(std::uint64_t* row, int from, int to);

    // Calls span(y, from, to) for each row of the shape within the target's clip.
    template <class Span>
    static void ForEachRowSpan(const Shape& shape, const SoftwareRaster::Target& target, Span&& span);

    std::vector<Shape> shapes_;
    // The screen is resolved a band of rows at a time, which stays in the cache while its
    // triangles fill it: in the painter's order over the whole screen, nearly every row span
    // of a triangle began with a wait for memory.
    static constexpr int kBandRows = 32;
    std::vector<std::size_t> bandStart_, bandFill_;  // per band, into bandShapes_
    std::vector<std::size_t> bandShapes_;
    std::vector<std::uint64_t> covered_;  // a bit a pixel of the band, rows of wordsPerRow_ words
    int wordsPerRow_ = 0;
    std::vector<Blend> blends_;
};

}  // namespace engine
