#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Display.h"
#include "platform/render/SoftwareRaster.h"

namespace engine {
namespace {

struct Buffer {
    int w, h;
    std::vector<uint32_t> px;
    Buffer(int width, int height)
        : w(width), h(height), px(static_cast<size_t>(width) * height, 0xFF000000u) {}
    SoftwareRaster::Target Target() { return {px.data(), w, 0, 0, w, h}; }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    int Count(uint32_t value) const {
        int n = 0;
        for (uint32_t p : px) n += p == value;
        return n;
    }
};

TEST(SoftwareRaster, TrianglesSharingAnEdgePaintEachPixelOnce) {
    // Half-transparent white over black: a pixel painted twice would come out brighter.
    Buffer b(40, 30);
    const SoftwareRaster::Rgba half{255, 255, 255, 128};
    for (const Vector2 shift : {Vector2(0, 0), Vector2(0.3f, 0.7f)}) {
        b = Buffer(40, 30);
        const Vector2 p0 = Vector2(5, 5) + shift, p1 = Vector2(35, 5) + shift, p2 = Vector2(35, 25) + shift,
                      p3 = Vector2(5, 25) + shift;
        SoftwareRaster::FillTriangle(b.Target(), p0, p1, p2, half);
        SoftwareRaster::FillTriangle(b.Target(), p0, p2, p3, half);
        const uint32_t once = b.At(20, 15);
        EXPECT_EQ(once, 0xFF808080u);
        EXPECT_EQ(b.Count(once), 30 * 20);  // the whole square, no pixel twice, none missed
    }
}

TEST(SoftwareRaster, StaysInsideTheClipAndIgnoresDegenerateTriangles) {
    Buffer b(20, 20);
    SoftwareRaster::Target t = b.Target();
    t.x0 = 5;
    t.y0 = 6;
    t.x1 = 10;
    t.y1 = 12;
    const SoftwareRaster::Rgba red{255, 0, 0, 255};
    SoftwareRaster::FillTriangle(t, {-100, -100}, {300, -100}, {0, 300}, red);
    EXPECT_EQ(b.Count(0xFFFF0000u), 5 * 6);
    EXPECT_EQ(b.At(5, 6), 0xFFFF0000u);
    EXPECT_EQ(b.At(4, 6), 0xFF000000u);
    EXPECT_EQ(b.At(10, 11), 0xFF000000u);

    Buffer c(20, 20);
    const float nan = std::nanf("");
    SoftwareRaster::FillTriangle(c.Target(), {1, 1}, {10, 1}, {19, 1}, red);  // no area
    SoftwareRaster::FillTriangle(c.Target(), {1, nan}, {10, 1}, {5, 9}, red);
    SoftwareRaster::FillTriangle(c.Target(), {1e30f, 1}, {-1e30f, 3}, {5, 19}, red);    // huge, clipped
    SoftwareRaster::FillTriangle(c.Target(), {1, 1}, {10, 1}, {5, 9}, {0, 255, 0, 0});  // clear
    EXPECT_EQ(c.Count(0xFF00FF00u), 0);
    EXPECT_LE(c.Count(0xFFFF0000u), 20 * 20);
}

TEST(HeadlessDisplay, TrianglesKeepTheirPlaceAmongOtherDrawing) {
    // Flat triangles go straight into the surface, gradients through SDL: the order of the
    // calls still decides what ends up on top, and the clip holds for both.
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 100, .height = 100}));
    display.SetClearColor(Color::black);
    display.AddLayer(Display::kWorldLayer, [](RenderContext& ctx) {
        ctx.FillRect({0, 0, 100, 100}, Color::blue);
        const Vertex2D flat[] = {{{0, 0}, Color::red}, {{100, 0}, Color::red}, {{0, 100}, Color::red}};
        ctx.DrawTriangles(flat, {});
        ctx.FillRect({0, 0, 20, 20}, Color::green);
        ctx.SetClip(ScreenRect{50, 0, 50, 100});
        const Vertex2D mixed[] = {{{0, 0}, Color::white},     {{100, 0}, Color::white},
                                  {{100, 100}, Color::white}, {{0, 0}, Color::white},
                                  {{100, 0}, Color::yellow},  {{100, 100}, Color::white}};
        const int order[] = {0, 1, 2, 3, 4, 5};
        ctx.DrawTriangles(mixed, order);
    });
    display.DrawFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display.ReadPixels(px, w, h));
    auto at = [&](int x, int yFromBottom) {
        return px[static_cast<size_t>(h - 1 - yFromBottom) * w + x] & 0xFFFFFF;
    };
    EXPECT_EQ(at(10, 10), 0x00FF00u);  // the later fill over the triangle
    EXPECT_EQ(at(30, 40), 0xFF0000u);  // the triangle over the first fill
    EXPECT_EQ(at(60, 90), 0x0000FFu);  // outside every triangle
    EXPECT_EQ(at(30, 5), 0xFF0000u);   // the clipped white triangles stayed right of x 50
    EXPECT_NE(at(90, 20), 0xFF0000u);  // and landed there
}

}  // namespace
}  // namespace engine
