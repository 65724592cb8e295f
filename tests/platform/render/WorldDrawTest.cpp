#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/WorldRenderer.h"
#include "tests/platform/render/BoardScene.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

class WorldDraw : public ::testing::Test {
protected:
    void Open(int width, int height) {
        Screen::SetResolution(width, height);
        ASSERT_TRUE(display.Open({.headless = true, .width = width, .height = height}));
        display.SetClearColor(Color::black);
    }
    void TearDown() override { Screen::SetResolution(1080, 1920); }

    void Draw() {
        display.DrawFrame();
        ASSERT_TRUE(display.ReadPixels(pixels, width, height));
    }
    Rgb At(float x, float yFromBottom) const {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(static_cast<int>(yFromBottom), 0, height - 1);
        const uint32_t p = pixels[static_cast<size_t>(height - 1 - py) * width + px];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    Rgb At(const Vector3& screen) const { return At(screen.x, screen.y); }
    // The highest row (from the bottom) of column x whose pixel is not the background.
    int TopRow(int x, Rgb background) const {
        for (int y = height - 1; y >= 0; --y) {
            Rgb c = At(static_cast<float>(x), static_cast<float>(y));
            if (c.r != background.r || c.g != background.g || c.b != background.b) return y;
        }
        return -1;
    }

    Application app;
    Display display;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// A camera looking straight down at the origin from 50 units up.
Camera* TopCamera(float size, const Color& background = Color::black) {
    GameObject* go = GameObject::Create("Top");
    go->transform()->SetPositionAndRotation({0, 50, 0}, Quaternion::Euler(90, 0, 0));
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(background);
    return camera;
}

GameObject* Cube(const Vector3& at, const Color& color, float size = 2.0f) {
    return boardscene::MakePart(nullptr, "Cube", PrimitiveType::Cube, at, {size, size, size},
                                Material::ForColor(color));
}

TEST_F(WorldDraw, BoardScreenshotShowsVehiclesOnTheGroundUnderATiltedCamera) {
    Open(1080, 1920);
    boardscene::Board board = boardscene::MakeBoard(18, 60);
    auto* label = GameObject::Create("Label", board.cars[4])->AddComponent<TextMesh3D>();
    label->transform()->SetLocalPosition({0, 2.4f, 0});
    label->SetText("3");
    label->SetSize(2.0f);
    for (int i = 0; i < 60; i += 7) board.figures[i]->GetComponent<Animator>()->SetBool("Walk", true);
    app.Step();  // the world layer joins the display in the frame's render step
    const std::string path = std::string(KELVORA_BINARY_DIR) + "/world-shots/board.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(display.SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    Draw();
    const WorldFrameStats stats = WorldRenderer::lastStats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.renderers, 1 + 18 * 7 + 60 * 2);
    EXPECT_EQ(stats.texts, 1);

    // Each roof shows its vehicle's colour, shaded: the strongest channel is the paint's.
    for (std::size_t i = 0; i < board.cars.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 roof =
            board.camera->WorldToScreenPoint(board.cars[i]->transform()->position() + Vector3(0, 1.81f, 0));
        const Rgb c = At(roof);
        const Color paint = boardscene::kColors[i % 7];
        const float strongest = std::max({paint.r, paint.g, paint.b});
        if (paint.r == strongest) EXPECT_GE(c.r, std::max(c.g, c.b));
        if (paint.g == strongest) EXPECT_GE(c.g, std::min(c.r, c.b));
        if (paint.b == strongest) EXPECT_GE(c.b, std::max(c.r, c.g) - 1);
        EXPECT_GT(c.r + c.g + c.b, 150);
    }
    // The label's white digit sits where its object projects.
    const Vector3 labelAt = board.camera->WorldToScreenPoint(label->transform()->position());
    int white = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -30; dx <= 30; ++dx) {
            const Rgb c = At(labelAt.x + dx, labelAt.y + dy);
            if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
        }
    EXPECT_GT(white, 200);
    // Open ground between the rows is the ground's grey.
    const Rgb ground = At(board.camera->WorldToScreenPoint({0, 0, -19}));
    EXPECT_NEAR(ground.r, ground.g, 12);
    EXPECT_NEAR(ground.g, ground.b, 16);
}

TEST_F(WorldDraw, PaintsBackToFrontAndCullsWhatTheCameraDoesNotSee) {
    Open(200, 200);
    Camera* camera = TopCamera(10);
    // Created far one last: the painter's order, not creation, puts the near one on top.
    Cube({0, 4, 0}, Color::blue);
    GameObject* low = Cube({0, 0, 0}, Color::red, 4.0f);
    Draw();
    Rgb c = At(100, 100);
    EXPECT_GT(c.b, 100);
    EXPECT_LT(c.r, 30);
    c = At(100 + 15, 100);  // the lower, wider cube around it
    EXPECT_GT(c.r, 100);

    // A backdrop with a lower sorting order goes under everything, whatever its depth.
    GameObject* backdrop = boardscene::MakePart(nullptr, "Backdrop", PrimitiveType::Plane, {0, 10, 0},
                                                {3, 1, 3}, Material::ForColor(Color::green));
    backdrop->GetComponent<MeshRenderer>()->SetSortingOrder(-1);
    Draw();
    EXPECT_GT(At(100, 100).b, 100);
    EXPECT_GT(At(100 + 15, 100).r, 100);
    EXPECT_GT(At(10, 10).g, 100);

    // Out of view, out of the culling mask, inactive or disabled: not drawn.
    Cube({40, 0, 0}, Color::white);
    low->SetLayer(5);
    camera->SetCullingMask(LayerMask(~(1u << 5)));
    backdrop->SetActive(false);
    Draw();
    EXPECT_EQ(WorldRenderer::lastStats().renderers, 1);
    EXPECT_EQ(WorldRenderer::lastStats().culled, 1);
    EXPECT_LT(At(100 + 15, 100).r, 5);
    EXPECT_LT(At(10, 10).g, 5);

    // Only the faces turned to the camera: a cube seen from above shows one face, 2 triangles.
    EXPECT_EQ(WorldRenderer::lastStats().triangles, 2);
    // Behind the camera: nothing.
    camera->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    Draw();
    EXPECT_EQ(WorldRenderer::lastStats().renderers, 0);
}

TEST_F(WorldDraw, CamerasDrawIntoTheirRectsAndTextureCamerasOnlyWhereShown) {
    Open(200, 200);
    TopCamera(10, {0, 0, 1});
    Cube({0, 0, 0}, Color::red);
    Camera* inset = TopCamera(10, {0, 1, 0});
    inset->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    inset->SetDepth(1);
    // The demonstration's camera: it looks at a cube far from the board and draws only into
    // the rectangle of the image that shows its texture.
    Camera* demo = TopCamera(2, {1, 1, 0});
    demo->transform()->SetPosition({500, 50, 0});
    Cube({500, 0, 0}, Color::white);
    auto texture = std::make_shared<RenderTexture>(64, 64);
    demo->SetTargetTexture(texture);
    bool showTexture = false;
    display.AddLayer(Display::kUiLayer, [&](RenderContext& context) {
        if (showTexture) texture->Draw(context, {10, 10, 64, 64});
    });
    Draw();
    EXPECT_EQ(At(20, 20).b, 255);    // main camera's background
    EXPECT_EQ(At(190, 190).g, 255);  // the inset's background
    EXPECT_GT(At(150, 150).r, 100);  // the inset sees the cube at its own centre
    EXPECT_GT(At(95, 95).r, 100);    // and so does the main camera
    EXPECT_EQ(WorldRenderer::lastStats().cameras, 2);

    showTexture = true;
    Draw();
    EXPECT_EQ(At(12, 12).r, 255);  // the demonstration's yellow background
    EXPECT_EQ(At(12, 12).g, 255);
    const Rgb cube = At(42, 42);  // its white cube fills the middle of the image
    EXPECT_GT(std::min({cube.r, cube.g, cube.b}), 150);
    EXPECT_EQ(At(80, 80).b, 255);  // outside the image: the main camera's view is untouched
}

TEST_F(WorldDraw, WorldLayerJoinsADisplayOpenedAfterTheCamera) {
    Camera* camera = TopCamera(10, {1, 0, 0});
    (void)camera;
    Open(100, 100);
    app.Step();
    Draw();
    EXPECT_EQ(At(50, 50).r, 255);
    display.Close();
    {
        Display second;
        ASSERT_TRUE(second.Open({.headless = true, .width = 100, .height = 100}));
        app.Step();
        second.DrawFrame();
        ASSERT_TRUE(second.ReadPixels(pixels, width, height));
        EXPECT_EQ(At(50, 50).r, 255);
    }
}

TEST_F(WorldDraw, SittingAndWalkingFiguresAreDrawnInTheirPoses) {
    Open(200, 200);
    GameObject* go = GameObject::Create("Side");
    go->transform()->SetPosition({0, 1, -20});  // looking along +z at the figure's middle
    go->AddComponent<Camera>()->SetOrthographicSize(1.5f);
    GameObject* figure = boardscene::MakePassenger(nullptr, "Figure", Vector3::zero, Color::red);
    auto* animator = figure->GetComponent<Animator>();
    const Rgb bg{48, 77, 120};  // the camera's default background
    Draw();
    const int standing = TopRow(100, bg);
    // 1.7 high in a view 3 high from y -0.5: the head's top at about 2.2 / 3 of 200 pixels.
    EXPECT_NEAR(standing, 200 * 2.2f / 3.0f, 3);

    animator->SetBool("Sit", true);
    Draw();
    EXPECT_NEAR(TopRow(100, bg), 200 * (0.5f + 1.7f * 0.6f) / 3.0f, 3);

    animator->SetBool("Sit", false);
    animator->SetBool("Walk", true);
    int highest = 0;
    for (int i = 0; i < 16; ++i) {
        app.Step();
        Draw();
        highest = std::max(highest, TopRow(100, bg));
    }
    EXPECT_GT(highest, standing + 3);  // the step lifts it

    animator->SetEnabled(false);  // a disabled animator shows no pose
    Draw();
    EXPECT_NEAR(TopRow(100, bg), standing, 1);
}

TEST_F(WorldDraw, ParticlesFlyOutFadeAndAreDrawn) {
    Open(200, 200);
    TopCamera(5);
    GameObject* go = GameObject::Create("Bump");
    go->SetActive(false);
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->main.startColor = Color::yellow;
    fx->main.startSpeed = 2.0f;
    fx->main.startLifetime = 0.5f;
    fx->main.startSize = 0.5f;
    fx->main.duration = 0.5f;
    fx->emission.burstCount = 12;
    EXPECT_FALSE(fx->isPlaying());

    go->SetActive(true);  // plays on activation
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 12);
    Draw();
    EXPECT_EQ(WorldRenderer::lastStats().particles, 12);
    int yellow = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            const Rgb c = At(static_cast<float>(x), static_cast<float>(y));
            if (c.r > 200 && c.g > 200 && c.b < 50) ++yellow;
        }
    EXPECT_GT(yellow, 15);  // twelve round puffs of 5 pixels across

    fx->Simulate(0.25f);
    for (const Particle& p : fx->particles()) {
        EXPECT_NEAR(p.position.magnitude(), 0.5f, 1e-3f);  // 2 units a second, a quarter second
        EXPECT_NEAR(p.CurrentColor().a, 0.5f, 1e-3f);
    }
    fx->Simulate(0.3f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());

    // Looping keeps bursting until stopped; stopping lets the flying ones finish.
    fx->main.loop = true;
    fx->Play();
    fx->Simulate(0.3f);
    fx->Simulate(0.3f);
    EXPECT_EQ(fx->particleCount(), 12);  // the first burst died at 0.5 s, the second came at 0.5 s
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 12);
    fx->Simulate(0.5f);
    EXPECT_TRUE(fx->isStopped());

    fx->Play();
    go->SetActive(false);  // back to the pool: cleared
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(WorldDraw, AParticleIsARoundPuffNotASquare) {
    Open(200, 200);
    TopCamera(5);  // 20 pixels a unit
    GameObject* go = GameObject::Create("Puff");
    go->SetActive(false);
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->main.startColor = Color::yellow;
    fx->main.startSpeed = 0.0f;
    fx->main.startLifetime = 10.0f;
    fx->main.startSize = 4.0f;
    fx->emission.burstCount = 1;
    go->SetActive(true);
    Draw();
    auto yellow = [](Rgb c) { return c.r > 150 && c.g > 150 && c.b < 80; };
    EXPECT_TRUE(yellow(At(100, 100)));
    EXPECT_TRUE(yellow(At(134, 100)));   // along an axis, inside its 40-pixel radius
    EXPECT_FALSE(yellow(At(134, 134)));  // the corner a square would fill
    EXPECT_FALSE(yellow(At(66, 66)));
}

}  // namespace
}  // namespace engine
