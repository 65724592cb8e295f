#pragma once
// The flat triangles (and rectangles) of a run of drawing, filled together a band of rows at a
// time. A board frame covers its screen two to three times over: filled one triangle after
// another over the whole screen, nearly every row of a triangle began with a wait for memory.
// Resolving walks the bands top to bottom and, in each, fills the pending clear (if any) and
// then every shape that reaches into it, in the order they were added, so every pixel ends as
// the painter's order leaves it, and the repeated writes of a pixel land in a band that stays in
// the cache. Every buffer is reused from frame to frame. All shapes of a batch are filled within
// one clip. Used by the headless display only.
//
// Most of the cost is per row of a shape, so an opaque triangle that shares an edge with the one
// added just before it in the same colour (the two halves of a mesh face or a UI quad) joins it
// as one shape, whose halves' columns meet on most rows and are filled as one run.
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

    // Fills the shapes into the target's clip, over a clear of the whole buffer (columns and
    // rows [0, width) x [0, height), whatever the clip) in the colour given, then empties.
    void Resolve(const SoftwareRaster::Target& target, std::optional<std::uint32_t> clearArgb, int width,
                 int height);

private:
    struct Shape {
        enum class Kind : std::uint8_t { Triangle, Quad, Rect };
        Kind kind = Kind::Triangle;
        SoftwareRaster::Rgba color;
        int top = 0, bottom = 0;                     // its rows [top, bottom)
        SoftwareRaster::TriangleRows first, second;  // a triangle; a quad's two halves
        Vector2 corners[3];                          // a triangle's, to find its other half by
        SoftwareRaster::Span pixels;                 // a rectangle's
    };

    // The rows of one band.
    static constexpr int kBandRows = 32;

    // Calls span(y, from, to) for each row of the shape within the target's clip (at most one
    // band's rows), with columns that are never empty; a quad's row gives one span where its
    // halves' columns meet.
    template <class Span>
    static void ForEachRowSpan(const Shape& shape, const SoftwareRaster::Target& target, Span&& span);

    std::vector<Shape> shapes_;
    std::vector<std::size_t> bandStart_, bandFill_;  // per band, into bandShapes_
    std::vector<std::size_t> bandShapes_;
};

}  // namespace engine
