#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/math/Plane.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/platform/render/BoardScene.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class WorldCamera : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(1080, 1920); }
    Application app;
};

TEST_F(WorldCamera, TiltedBoardCameraTurnsScreenPointsIntoRaysAndBack) {
    Camera* camera = boardscene::MakeCamera(22.0f);
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_NEAR(camera->aspect(), 1080.0f / 1920.0f, 1e-6f);
    const Plane ground(Vector3::up, Vector3::zero);

    // The board's centre is in the middle of the screen, at the camera's distance.
    const Vector3 centre = camera->WorldToScreenPoint(Vector3::zero);
    ExpectNear(centre, {540, 960, 80}, 1e-2f);
    const Vector3 vp = camera->WorldToViewportPoint(Vector3::zero);
    ExpectNear(vp, {0.5f, 0.5f, 80}, 1e-4f);

    for (const Vector3 world :
         {Vector3(0, 0, 0), Vector3(-9, 0, 14), Vector3(11, 0, -18), Vector3(3, 2, 5)}) {
        SCOPED_TRACE(world.x);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay(screen);
        ExpectNear(ray.direction, camera->transform()->forward(), 1e-5f);  // orthographic: along the view
        // Back from the screen point at its depth, and through the ray onto the ground.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
        if (world.y == 0) {
            float enter = 0;
            ASSERT_TRUE(ground.Raycast(ray, enter));
            ExpectNear(ray.GetPoint(enter), world, 2e-3f);
        }
    }
    // 50 degrees of tilt: a step of 1 up the board (z) is sin 50 of a step sideways (x) on screen.
    const float perX = camera->WorldToScreenPoint({1, 0, 0}).x - centre.x;
    const float perZ = camera->WorldToScreenPoint({0, 0, 1}).y - centre.y;
    EXPECT_NEAR(perX, 1920.0f / 44.0f, 1e-2f);
    EXPECT_NEAR(perZ / perX, std::sin(50.0f * Mathf::Deg2Rad), 1e-4f);
    // Points behind the camera have a negative depth; points above the view are above 1.
    EXPECT_LT(
        camera->WorldToViewportPoint(camera->transform()->position() - camera->transform()->forward()).z, 0);
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 40}).y, 1.0f);
}

TEST_F(WorldCamera, ATapOnAVehicleCastsAWorldRayOntoItsCollider) {
    Camera* camera = boardscene::MakeCamera(22.0f);
    GameObject* vehicles = GameObject::Create("Vehicles");
    GameObject* near = boardscene::MakeVehicle(vehicles, "Near", {0, 0, -6}, 0, Color::red, true);
    GameObject* behind = boardscene::MakeVehicle(vehicles, "Behind", {0, 0, -2}, 90, Color::blue, false);
    const LayerMask buses = LayerMask::GetMask({"BusObject"});
    auto tap = [&](const Vector3& world) -> GameObject* {
        RaycastHit hit;
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
        return Physics::Raycast(ray, hit, 500, buses) ? hit.gameObject() : nullptr;
    };
    EXPECT_EQ(tap({0, 1.8f, -6}), near);
    EXPECT_EQ(tap({1.2f, 1.8f, -2}), behind);  // the turned car's side sticks out past the bus
    EXPECT_EQ(tap({8, 0, 8}), nullptr);
    // Board scale (the manager's object) carries the colliders with it.
    vehicles->transform()->SetLocalScale({1.1f, 1.1f, 1.1f});
    EXPECT_EQ(tap({0, 1.9f, -6.6f}), near);
}

TEST_F(WorldCamera, RectAndTargetTextureSetThePixelSize) {
    Camera* camera = boardscene::MakeCamera(10.0f);
    camera->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(camera->pixelRect(), Rect(540, 480, 540, 960));
    EXPECT_NEAR(camera->aspect(), 540.0f / 960.0f, 1e-6f);
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero), {810, 960, 80}, 1e-2f);
    const Vector3 screen = camera->WorldToScreenPoint({2, 0, 3});
    ExpectNear(camera->ScreenToWorldPoint(screen), {2, 0, 3}, 2e-3f);

    camera->SetTargetTexture(std::make_shared<RenderTexture>(400, 300));
    EXPECT_EQ(camera->pixelRect(), Rect(200, 75, 200, 150));
    camera->SetRect({0, 0, 1, 1});
    EXPECT_NEAR(camera->aspect(), 4.0f / 3.0f, 1e-6f);
    camera->SetAspect(2.0f);
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 4.0f / 3.0f, 1e-6f);
}

TEST_F(WorldCamera, MainIsTheFirstEnabledTaggedCameraOrTheFirstCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    second->SetMainTagged(true);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(WorldCamera, BoundsOfACompositeObjectFollowItsPartsAndPose) {
    GameObject* bus = boardscene::MakeVehicle(nullptr, "Bus", {5, 0, -3}, 0, Color::red, true);
    auto bounds = GetBoundsOfChildren(bus);
    ASSERT_TRUE(bounds);
    // Chassis 1.9 x 4.4 and the wheels (0.24 wide, on the sides at x 0.95) poking out of
    // each side; wheels touch the ground; the roof tops out at 1.81.
    ExpectNear(bounds->min(), {5 - 1.07f, 0, -3 - 2.2f});
    ExpectNear(bounds->max(), {5 + 1.07f, 1.81f, -3 + 2.2f});

    // Turned a quarter about y, the box swaps x and z; scaled by its parent, it doubles.
    bus->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    bounds = GetBoundsOfChildren(bus);
    ExpectNear(bounds->center, {5, 0.905f, -3});
    ExpectNear(bounds->extents, {2.2f, 0.905f, 1.07f});
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetLocalScale({2, 2, 2});
    bus->SetParent(board, false);
    bounds = GetBoundsOfChildren(board);
    ExpectNear(bounds->center, {10, 1.81f, -6});
    ExpectNear(bounds->extents, {4.4f, 1.81f, 2.14f});

    // One renderer: the chassis (1.9 x 4.4) turned 45 degrees, on the board of scale 2.
    bus->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    auto* chassis = bus->Find("Body/Chassis")->GetComponent<MeshRenderer>();
    const float diagonal = 2.0f * (0.95f + 2.2f) * std::sqrt(0.5f);
    ExpectNear(chassis->bounds().extents, {diagonal, 0.9f, diagonal});

    // Inactive parts and disabled renderers do not count; an empty tree has no bounds.
    bus->Find("Body/Roof")->SetActive(false);
    bus->Find("Body/Cabin")->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_NEAR(GetBoundsOfChildren(bus)->max().y, 2 * 1.2f, 1e-3f);  // the chassis top
    EXPECT_FALSE(GetBoundsOfChildren(GameObject::Create("Empty")));
}

TEST_F(WorldCamera, MaterialsAreSharedPerColourAndCopiedPerRendererOnRequest) {
    const Color red(1.0f, 0.3f, 0.3f), green(0.0f, 0.9f, 0.0f);
    EXPECT_EQ(Material::ForColor(red), Material::ForColor(Color(1.0f, 0.3f, 0.3f, 1.0f)));
    EXPECT_NE(Material::ForColor(red), Material::ForColor(green));
    EXPECT_NE(Material::ForColor(red), Material::ForColor(Color(1.0f, 0.3f, 0.3f, 0.5f)));

    GameObject* a = boardscene::MakeVehicle(nullptr, "A", {}, 0, red, false);
    GameObject* b = boardscene::MakeVehicle(nullptr, "B", {}, 0, red, false);
    auto* paintA = a->Find("Body/Chassis")->GetComponent<MeshRenderer>();
    auto* paintB = b->Find("Body/Chassis")->GetComponent<MeshRenderer>();
    EXPECT_EQ(paintA->sharedMaterial(), paintB->sharedMaterial());

    // Painting one renderer through its own material leaves the shared one alone.
    Material* own = paintA->material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(paintA->material(), own);  // made once
    own->SetColor("_BaseColor", green);
    EXPECT_EQ(paintA->color(), green);
    EXPECT_EQ(paintB->color(), red);
    EXPECT_EQ(Material::ForColor(red)->color(), red);
    EXPECT_EQ(own->GetColor("_Color"), green);

    // Back to a shared material: the next own copy is a new one of that.
    paintA->SetSharedMaterial(Material::ForColor(red));
    EXPECT_NE(paintA->material(), Material::ForColor(red).get());
    EXPECT_EQ(paintA->color(), red);
}

}  // namespace
}  // namespace engine
