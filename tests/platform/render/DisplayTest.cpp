#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/render/Display.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

uint32_t PixelAt(const std::vector<uint32_t>& px, int w, int h, int x, int yFromBottom) {
    return px[static_cast<size_t>(h - 1 - yFromBottom) * w + x] & 0xFFFFFF;
}

TEST(HeadlessDisplay, DrawsLayersInOrderWithTheOriginAtTheBottomLeft) {
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 200, .height = 100}));
    display.SetClearColor({0, 0, 0, 1});
    display.AddLayer(Display::kUiLayer, [](RenderContext& ctx) {
        ctx.FillRect({0, 0, 50, 50}, {0, 1, 0, 1});
    });
    display.AddLayer(Display::kWorldLayer, [](RenderContext& ctx) {
        ctx.FillRect({0, 0, 100, 100}, {1, 0, 0, 1});
    });
    display.DrawFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display.ReadPixels(px, w, h));
    ASSERT_EQ(w, 200);
    EXPECT_EQ(PixelAt(px, w, h, 10, 10), 0x00FF00u);   // UI above the world
    EXPECT_EQ(PixelAt(px, w, h, 80, 80), 0xFF0000u);   // world
    EXPECT_EQ(PixelAt(px, w, h, 150, 50), 0x000000u);  // clear colour
}

TEST(HeadlessDisplay, WritesScreenshotsAndRendersText) {
    testkit::TempDir dir;
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 320, .height = 120}));
    Vector2 measured;
    display.AddLayer(Display::kUiLayer, [&](RenderContext& ctx) {
        TextStyle style{.size = 32, .color = {1, 1, 1, 1}};
        TextureHandle text = ctx.RenderText("Hello, Kelvora", style);
        ASSERT_TRUE(text);
        measured = ctx.MeasureText("Hello, Kelvora", style);
        ctx.DrawTexture(text, {10, 40, static_cast<float>(text.width), static_cast<float>(text.height)});
    });
    std::string path = (dir / "shots/frame.png").string();
    ASSERT_TRUE(display.SaveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 120);
    SDL_FreeSurface(png);
    EXPECT_GT(measured.x, 100);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    display.ReadPixels(px, w, h);
    int bright = 0;
    for (uint32_t p : px)
        if ((p & 0xFF) > 200) ++bright;
    EXPECT_GT(bright, 100);  // the glyphs are there
}

TEST(HeadlessDisplay, RectanglesShareFractionalEdgesAndKeepToTheClipWhateverTheirWidth) {
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 800, .height = 60}));
    display.SetClearColor({0, 0, 0, 1});
    display.AddLayer(Display::kUiLayer, [](RenderContext& ctx) {
        // A clipped picture first, so that SDL leaves its clip on the surface.
        ctx.SetClip(ScreenRect{0, 0, 5, 5});
        TextureHandle glyphs = ctx.RenderText("W", TextStyle{.size = 40});
        ctx.DrawTexture(glyphs, {0, 0, 60, 60}, {0, 0, 1, 1});
        ctx.SetClip(std::nullopt);
        // A short row and a long one meeting at x = 100.4: every pixel once.
        ctx.FillRect({10.4f, 10, 90, 20}, {1, 1, 1, 0.5f});
        ctx.FillRect({100.4f, 10, 600, 20}, {1, 0, 0, 1});
        ctx.SetClip(ScreenRect{0, 40, 400, 20});
        ctx.FillRect({0, 30, 800, 30}, {0, 1, 0, 1});
    });
    display.DrawFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display.ReadPixels(px, w, h));
    EXPECT_EQ(PixelAt(px, w, h, 10, 20), 0x808080u);  // the centre 10.5 is inside 10.4
    EXPECT_EQ(PixelAt(px, w, h, 9, 20), 0x000000u);
    EXPECT_EQ(PixelAt(px, w, h, 99, 20), 0x808080u);
    EXPECT_EQ(PixelAt(px, w, h, 100, 20), 0xFF0000u);  // the long row starts where the short one stops
    EXPECT_EQ(PixelAt(px, w, h, 700, 20), 0x000000u);
    EXPECT_EQ(PixelAt(px, w, h, 300, 50), 0x00FF00u);
    EXPECT_EQ(PixelAt(px, w, h, 500, 50), 0x000000u);  // outside the clip
    EXPECT_EQ(PixelAt(px, w, h, 300, 35), 0x000000u);
}

// Text is shaped in its own script (a Gujarati conjunct takes less room than its two letters),
// and a Latin word given a script font without Latin letters is drawn in the default font.
TEST(HeadlessDisplay, TextIsShapedInItsScriptAndFallsBackToTheDefaultFontForMissingLetters) {
    const std::string gujarati = "/usr/share/fonts/truetype/noto/NotoSansGujarati-Regular.ttf";
    if (!std::filesystem::exists(gujarati)) GTEST_SKIP() << "fonts-noto-core is not installed";
    Display display;
    ASSERT_TRUE(display.Open({.headless = true, .width = 320, .height = 120}));
    RenderContext& ctx = display.context();
    const TextStyle style{.fontPath = gujarati, .size = 48};
    const float conjunct = ctx.MeasureText("\u0A95\u0ACD\u0AB7", style).x;  // ka, virama, ssa
    const float letters = ctx.MeasureText("\u0A95", style).x + ctx.MeasureText("\u0AB7", style).x;
    EXPECT_GT(conjunct, 0.0f);
    EXPECT_LT(conjunct, letters);
    const TextStyle plain{.size = 48};
    EXPECT_EQ(ctx.MeasureText("Kelvora", style).x, ctx.MeasureText("Kelvora", plain).x);
    EXPECT_TRUE(ctx.RenderText("Kelvora", style));
}

// A window pixel lands on the game pixel under it whatever the window's size: scaled once, with
// the bars of a window wider or taller than the game left out.
TEST(WindowMapping, AWindowPixelIsTheGamePixelUnderItAtEverySize) {
    struct Case {
        int ww, wh;
        Vector2 window;  // origin top-left
        Vector2 screen;  // game pixels, origin bottom-left
    };
    const Case cases[] = {
        {1080, 1920, {540, 960}, {540, 960}},      // unscaled
        {1013, 1800, {0, 0}, {0, 1920}},           // the window of a 2000-high screen
        {1013, 1800, {506.5f, 900}, {540, 960}},
        {1013, 1800, {1013, 1800}, {1080, 0}},
        {1013, 1800, {900, 300}, {960, 1600}},
        {540, 960, {270, 240}, {540, 1440}},       // half size
        {304, 540, {152, 270}, {540, 960}},        // the tests' 800x600 screen
        {1200, 1920, {60, 0}, {0, 1920}},          // wider: bars of 60 on the left and right
        {1200, 1920, {1140, 1920}, {1080, 0}},
        {1080, 2120, {540, 100}, {540, 1920}},     // taller: bars of 100 above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh));
        const Vector2 screen = Display::WindowToScreen(c.window, c.ww, c.wh, 1080, 1920);
        EXPECT_NEAR(screen.x, c.screen.x, 0.6f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.6f);
        const Vector2 back = Display::ScreenToWindow(screen, c.ww, c.wh, 1080, 1920);
        EXPECT_NEAR(back.x, c.window.x, 0.01f);
        EXPECT_NEAR(back.y, c.window.y, 0.01f);
    }
}

}  // namespace
}  // namespace engine
