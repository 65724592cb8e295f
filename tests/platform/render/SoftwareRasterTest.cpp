#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "platform/render/Display.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/TriangleBatch.h"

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

TEST(TriangleBatch, EndsAsThePaintersOrderWould) {
    // Overlapping opaque, translucent and invisible triangles and rectangles, some past the edges, in a clip,
    // over a clear or over what was there; a size that is no multiple of a band or a word.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-20.0f, 170.0f);
    std::uniform_int_distribution<int> channel(0, 255), pick(0, 9);
    TriangleBatch batch;
    for (int round = 0; round < 24; ++round) {
        const bool withClear = round % 2 == 0;
        const std::uint32_t clearArgb = 0xFF102030u + static_cast<std::uint32_t>(round);
        Buffer painted(150, 97), batched(150, 97);
        for (std::size_t i = 0; i < painted.px.size(); ++i)
            painted.px[i] = batched.px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        SoftwareRaster::Target clipped = painted.Target(), clippedBatch = batched.Target();
        if (round % 3 == 1) clipped.x0 = clippedBatch.x0 = 17, clipped.y0 = clippedBatch.y0 = 30;
        if (round % 3 == 2) clipped.x1 = clippedBatch.x1 = 101, clipped.y1 = clippedBatch.y1 = 64;
        if (withClear) std::fill(painted.px.begin(), painted.px.end(), clearArgb);
        for (int n = 0; n < 60; ++n) {
            const Vector2 a{coordinate(random), coordinate(random)},
                b{coordinate(random), coordinate(random)}, c{coordinate(random), coordinate(random)};
            const int kind = pick(random);
            const auto alpha = static_cast<std::uint8_t>(kind < 6 ? 255 : kind < 9 ? channel(random) : 0);
            const SoftwareRaster::Rgba color{static_cast<std::uint8_t>(channel(random)),
                                             static_cast<std::uint8_t>(channel(random)),
                                             static_cast<std::uint8_t>(channel(random)), alpha};
            if (n % 5 == 4) {  // a rectangle now and then, by the same rule
                SoftwareRaster::FillRect(clipped, a.x, a.y, b.x, b.y, color);
                batch.AddRect(SoftwareRaster::RectPixels(clippedBatch, a.x, a.y, b.x, b.y), color);
                continue;
            }
            SoftwareRaster::FillTriangle(clipped, a, b, c, color);
            batch.Add(a, b, c, color);
        }
        batch.Resolve(clippedBatch, withClear ? std::optional<std::uint32_t>(clearArgb) : std::nullopt, 150,
                      97);
        EXPECT_TRUE(batch.empty());
        EXPECT_EQ(painted.px, batched.px) << "round " << round;
    }
}

TEST(TriangleBatch, HalvesOfAFaceInOneColourEndAsThePaintersOrderWould) {
    // A triangle followed by one that shares an edge with it in its colour is filled as one
    // shape. The halves may meet, leave a gap or overlap on a row (a bent quad, corners off the
    // pixel grid or on it), and translucent halves must still be blended each on its own.
    struct Case {
        const char* name;
        bool onGrid;          // corners at whole pixels, so edges run through pixel centres
        std::uint8_t alpha;   // of every shape
        bool otherSideShare;  // the second half shares the first's a-c edge instead of b-c
    };
    const Case cases[] = {
        {"opaque, off the grid", false, 255, false},
        {"opaque, on the grid", true, 255, false},
        {"opaque, the other edge", false, 255, true},
        {"translucent halves", false, 140, false},
    };
    std::mt19937 random(23);
    std::uniform_real_distribution<float> coordinate(-20.0f, 170.0f), offset(-60.0f, 60.0f);
    std::uniform_int_distribution<int> channel(0, 255);
    TriangleBatch batch;
    for (const Case& c : cases) {
        for (int round = 0; round < 12; ++round) {
            Buffer painted(150, 97), batched(150, 97);
            SoftwareRaster::Target clipped = painted.Target(), clippedBatch = batched.Target();
            if (round % 2 == 1) clipped.x0 = clippedBatch.x0 = 9, clipped.y1 = clippedBatch.y1 = 71;
            auto corner = [&](float x, float y) {
                return c.onGrid ? Vector2{std::floor(x), std::floor(y)} : Vector2{x, y};
            };
            for (int n = 0; n < 30; ++n) {
                const SoftwareRaster::Rgba color{static_cast<std::uint8_t>(channel(random)),
                                                 static_cast<std::uint8_t>(channel(random)),
                                                 static_cast<std::uint8_t>(channel(random)), c.alpha};
                const Vector2 a = corner(coordinate(random), coordinate(random)),
                              b = corner(coordinate(random), coordinate(random)),
                              p = corner(coordinate(random), coordinate(random));
                const Vector2 d = corner(p.x + offset(random), p.y + offset(random));
                const Vector2 second[3] = {c.otherSideShare ? a : p, c.otherSideShare ? d : b,
                                           c.otherSideShare ? p : d};
                for (const auto& [x, y, z] :
                     {std::array{a, b, p}, std::array{second[0], second[1], second[2]}}) {
                    SoftwareRaster::FillTriangle(clipped, x, y, z, color);
                    batch.Add(x, y, z, color);
                }
            }
            batch.Resolve(clippedBatch, std::nullopt, 150, 97);
            EXPECT_EQ(painted.px, batched.px) << c.name << ", round " << round;
        }
    }
}

TEST(HeadlessDisplay, AClearCoversTheWholeSurfaceAndAClippedFillOnlyItsClip) {
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 100, .height = 100}));
    display.AddLayer(Display::kWorldLayer, [](RenderContext& ctx) {
        ctx.FillRect({0, 0, 100, 100}, Color::blue);  // the whole screen: waits under what follows
        const Vertex2D half[] = {{{0, 0}, Color(1, 0, 0, 0.5f)},
                                 {{100, 0}, Color(1, 0, 0, 0.5f)},
                                 {{0, 100}, Color(1, 0, 0, 0.5f)}};
        ctx.DrawTriangles(half, {});
        ctx.SetClip(ScreenRect{0, 0, 50, 100});
        ctx.FillRect({0, 0, 100, 100}, Color::green);  // only the left half
        ctx.SetClip(ScreenRect{0, 50, 100, 50});
        ctx.Clear(Color::white);  // everything, the clip notwithstanding
        const Vertex2D flat[] = {{{0, 0}, Color::black}, {{100, 0}, Color::black}, {{0, 100}, Color::black}};
        ctx.DrawTriangles(flat, {});  // clipped to the top half
        ctx.SetClip(std::nullopt);
        ctx.FillRect({90, 0, 10, 10}, Color::green);
    });
    display.DrawFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display.ReadPixels(px, w, h));
    auto at = [&](int x, int yFromBottom) { return px[static_cast<size_t>(h - 1 - yFromBottom) * w + x]; };
    EXPECT_EQ(at(10, 10), 0xFFFFFFFFu);  // the clear, under the clip of the top half
    EXPECT_EQ(at(10, 60), 0xFF000000u);  // the triangle in that clip
    EXPECT_EQ(at(80, 60), 0xFFFFFFFFu);
    EXPECT_EQ(at(95, 5), 0xFF00FF00u);
}

}  // namespace
}  // namespace engine
