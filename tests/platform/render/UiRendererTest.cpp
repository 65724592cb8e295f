#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A small headless screen with the UI renderer on it, one canvas unit to a pixel, a black
// background, and a resources folder of its own for sprites.
class UiDrawing : public ::testing::Test {
protected:
    static constexpr int kW = 200, kH = 120;

    void SetUp() override {
        Assets::SetRoot(dir_.Path());
        Screen::SetResolution(kW, kH);
        ASSERT_TRUE(display_.Open({.headless = true, .width = kW, .height = kH}));
        display_.SetClearColor({0, 0, 0, 1});
        renderer_ = std::make_unique<UiRenderer>(display_);
    }
    void TearDown() override {
        renderer_.reset();
        display_.Close();
        Screen::SetResolution(Screen::referenceWidth, Screen::referenceHeight);
    }

    GameObject* Canvas(int order = 0) {
        GameObject* go = CreateUIObject("Canvas" + std::to_string(order));
        go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return go;
    }

    // A rectangle given by its bottom-left corner and size, in screen pixels.
    static GameObject* Box(GameObject* parent, float x, float y, float w, float h) {
        GameObject* go = CreateUIObject("Box", parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return go;
    }

    static Image* Fill(GameObject* go, const Color& c) {
        auto* image = go->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }

    // Writes a PNG whose pixel (x, y from the top) has the colour pick(x, y) gives (0xRRGGBB).
    void WritePng(const std::string& rel, int w, int h, const std::function<uint32_t(int, int)>& pick) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = 0xFF000000u | pick(x, y);
        std::filesystem::create_directories((dir_ / rel).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / rel).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    void Draw() {
        display_.DrawFrame();
        ASSERT_TRUE(display_.ReadPixels(pixels_, w_, h_));
    }
    // The pixel at (x, y) with the origin at the bottom-left, as 0xRRGGBB.
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(h_ - 1 - y) * w_ + x] & 0xFFFFFF; }
    int Channel(int x, int y, int shift) const { return static_cast<int>((At(x, y) >> shift) & 0xFF); }
    int CountWhere(int x0, int y0, int x1, int y1, const std::function<bool(uint32_t)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(At(x, y))) ++n;
        return n;
    }

    Application app_;
    testkit::TempDir dir_;
    Display display_;
    std::unique_ptr<UiRenderer> renderer_;
    std::vector<uint32_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(UiDrawing, ImagesDrawTheirSpriteOrTheirColourAndCanvasesStackBySortingOrder) {
    // A picture red on its left half and blue on its right, found by its asset path.
    WritePng("Sprites/halves.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    GameObject* back = Canvas(0);
    Image* sprite = Fill(Box(back, 10, 10, 80, 40), Color::white);
    sprite->SetSprite(std::string("Sprites/halves"));
    Fill(Box(back, 100, 10, 40, 40), Color::green);
    // A later canvas of a lower order is drawn first, so the green box stays on top of it.
    GameObject* under = Canvas(-1);
    Fill(Box(under, 120, 30, 60, 60), Color::red);
    // SVG pictures load the same way.
    dir_.WriteFile(
        "Sprites/green.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" )"
        R"(fill="#00FF00"/></svg>)");
    Fill(Box(back, 10, 80, 30, 30), Color::white)->SetSprite(std::string("Sprites/green"));
    // A tinted sprite multiplies: white x half-green.
    Image* tinted = Fill(Box(back, 150, 80, 40, 30), Color(0, 0.5f, 1, 1));
    tinted->SetSprite(std::string("Sprites/halves"));
    Draw();

    EXPECT_EQ(At(20, 30), kRed);
    EXPECT_EQ(At(80, 30), kBlue);
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(130, 40), kGreen);  // the order-0 canvas above the order -1 one
    EXPECT_EQ(At(170, 60), kRed);    // where nothing covers the lower canvas
    EXPECT_EQ(At(25, 95), kGreen);
    EXPECT_EQ(At(155, 90), kBlack);  // red x (0, 0.5, 1)
    EXPECT_EQ(At(185, 90), kBlue);
}

TEST_F(UiDrawing, MasksClipTheirChildrenAndCanvasGroupsFadeTheirSubtree) {
    GameObject* canvas = Canvas();
    GameObject* mask = Box(canvas, 20, 20, 40, 40);
    Fill(mask, Color::white);
    mask->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // A child four times the mask's size: only the mask's square shows.
    GameObject* child = Box(mask, -40, -40, 120, 120);
    Fill(child, Color::green);

    GameObject* faded = Box(canvas, 120, 20, 60, 60);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Fill(Box(faded, 0, 0, 60, 60), Color::white);
    Draw();

    EXPECT_EQ(At(21, 21), kGreen);
    EXPECT_EQ(At(58, 58), kGreen);
    EXPECT_EQ(At(15, 40), kBlack);  // the child goes on past the mask: clipped
    EXPECT_EQ(At(65, 40), kBlack);
    EXPECT_EQ(At(40, 65), kBlack);
    EXPECT_NEAR(Channel(150, 50, 0), 128, 2);  // white at half alpha over black
    EXPECT_NEAR(Channel(150, 50, 16), 128, 2);
}

TEST_F(UiDrawing, SlicedImagesKeepTheirBordersAndFilledImagesShowTheirShare) {
    // 12 x 12: a 3-pixel red border around a blue centre, sliced at 3 pixels on each side.
    WritePng("Sprites/frame.png", 12, 12,
             [](int x, int y) { return x < 3 || y < 3 || x >= 9 || y >= 9 ? kRed : kBlue; });
    Sprites::SetLoader([](const std::string& path) {
        auto stored = Assets::Get<Sprite>(path);
        auto sprite = std::make_shared<Sprite>(*stored);
        sprite->border = Vector4(3, 3, 3, 3);
        sprite->pixelsPerUnit = 100;
        return SpriteRef(sprite);
    });
    GameObject* canvas = Canvas();
    Image* sliced = Fill(Box(canvas, 10, 10, 60, 60), Color::white);
    sliced->SetSprite(std::string("Sprites/frame"));
    sliced->SetType(Image::Type::Sliced);

    Image* half = Fill(Box(canvas, 100, 10, 40, 20), Color::green);
    half->SetType(Image::Type::Filled);
    half->SetFillMethod(Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);

    // A quarter of a clockwise pie from the top: the upper right quadrant.
    Image* pie = Fill(Box(canvas, 150, 60, 40, 40), Color::white);
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillOrigin(2);
    pie->SetFillAmount(0.25f);
    Draw();

    EXPECT_EQ(At(11, 40), kRed);   // the left border, 3 pixels wide however wide the image
    EXPECT_EQ(At(14, 40), kBlue);  // and the centre right after it
    EXPECT_EQ(At(40, 68), kRed);
    EXPECT_EQ(At(40, 40), kBlue);
    EXPECT_EQ(At(105, 20), kGreen);
    EXPECT_EQ(At(135, 20), kBlack);
    EXPECT_EQ(At(180, 90), kWhite);
    EXPECT_EQ(At(160, 90), kBlack);
    EXPECT_EQ(At(180, 70), kBlack);
}

TEST_F(UiDrawing, TextsAreDrawnWithTheMetricsTheyAreLaidOutWith) {
    // While the renderer is attached the UI measures with the display's font.
    EXPECT_EQ(dynamic_cast<HeadlessFontMetrics*>(&FontMetrics::Current()), nullptr);
    TextStyle style;
    style.size = 24;
    EXPECT_FLOAT_EQ(FontMetrics::Current().Advance("", 24, false, "Hello"),
                    display_.context().MeasureText("Hello", style).x);

    WritePng("Sprites/TextSprites/dot.png", 4, 4, [](int, int) { return kBlue; });
    GameObject* canvas = Canvas();
    GameObject* box = Box(canvas, 0, 0, 200, 120);
    auto* text = box->AddComponent<Text>();
    text->SetFontSize(24);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetText("<color=#FF0000>HH</color><sprite name=dot>HH");
    Draw();

    const float width = text->preferredWidth();
    EXPECT_GT(width, 40);
    auto red = [](uint32_t p) { return (p >> 16) > 200 && (p & 0xFFFF) < 0x4040; };
    auto white = [](uint32_t p) { return (p & 0xFF) > 200 && (p >> 16) > 200; };
    auto blue = [](uint32_t p) { return p == kBlue; };
    const int mid = static_cast<int>(width / 2);
    EXPECT_GT(CountWhere(0, 40, mid, 80, red), 20);
    EXPECT_EQ(CountWhere(mid, 0, kW, kH, red), 0);
    EXPECT_GT(CountWhere(mid, 40, static_cast<int>(width) + 2, 80, white), 20);
    EXPECT_GT(CountWhere(mid - 20, 40, mid + 20, 80, blue), 50);  // the inline sprite between them
    EXPECT_EQ(CountWhere(static_cast<int>(width) + 4, 0, kW, kH, white), 0);  // no ink past the text

    // Detached, layout goes back to the deterministic stand-in.
    renderer_.reset();
    EXPECT_NE(dynamic_cast<HeadlessFontMetrics*>(&FontMetrics::Current()), nullptr);
}

class Triangle : public MeshGraphic {
protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        const Rect r = rectTransform()->rect();
        const Color32 c = Color32::From(color());
        vh.AddVert(Vector3(r.xMin(), r.yMin()), c, {});
        vh.AddVert(Vector3(r.xMax(), r.yMin()), c, {});
        vh.AddVert(Vector3(r.xMin(), r.yMax()), c, {});
        vh.AddTriangle(0, 1, 2);
    }
};

TEST_F(UiDrawing, MeshGraphicsDrawTheirTrianglesAndRotatedImagesTurn) {
    GameObject* canvas = Canvas();
    auto* mesh = Box(canvas, 10, 10, 80, 80)->AddComponent<Triangle>();
    mesh->SetColor(Color::green);
    GameObject* turned = Box(canvas, 140, 60, 40, 10);
    static_cast<RectTransform*>(turned->transform())->SetPivot({0.5f, 0.5f});
    static_cast<RectTransform*>(turned->transform())->SetAnchoredPosition({160, 60});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    Fill(turned, Color::red);
    Draw();

    EXPECT_EQ(At(20, 20), kGreen);
    EXPECT_EQ(At(80, 80), kBlack);  // beyond the diagonal
    EXPECT_EQ(At(160, 75), kRed);   // the 40 x 10 bar stands upright
    EXPECT_EQ(At(175, 60), kBlack);
}

}  // namespace
}  // namespace engine
