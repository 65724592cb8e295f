// Board edges and their exit chains, the device class, the world box of an object tree and the
// test whether a vehicle lies outside the camera's view.
#include <gtest/gtest.h>

#include <cmath>

#include "GameplayTestKit.h"
#include "gameplay/BoundObject.h"
#include "gameplay/BusObject.h"
#include "gameplay/DeviceTypeChecker.h"
#include "gameplay/T_Ultis.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Checks the geometry helpers around the board on small hand-built scenes: exit paths along linked
// edges, phone or tablet from the screen's figures, the box around an object tree, and vehicles
// against a camera's view. The fixture builds edge pieces and owns the application the tests run
// under. Screen figures are static and outlive a test, so teardown puts the default resolution
// back.
class BoardEdge : public gameplaytest::GameplayTest {
protected:
    void TearDown() override {
        engine::Screen::SetResolution(1080, 1920);
        GameplayTest::TearDown();
    }

    // Takes the following piece as an argument, so a chain is built from its far end backwards.
    // Closing a loop needs a later assignment to BoundNeighboor.
    BoundObject* Edge(const char* name, Vector3 end, BoundObject* next = nullptr, bool top = false) {
        auto* edge = GameObject::Create(name)->AddComponent<BoundObject>();
        edge->EndPos = end;
        edge->BoundNeighboor = next;
        edge->IsTopBound = top;
        return edge;
    }

    engine::Application app;
};

TEST_F(BoardEdge, ExitPathsRunAlongTheNeighboursUntilATopPiece) {
    BoundObject* top = Edge("Top", {0, 0, 20}, nullptr, true);
    BoundObject* left = Edge("Left", {-12, 0, 12}, top);
    BoundObject* bottom = Edge("Bottom", {-12, 0, -22}, left);
    BoundObject* alone = Edge("Alone", {5, 0, 5});
    using Points = std::vector<Vector3>;
    // A top piece adds no point, not even its own; a piece without a neighbour still gives its own
    // end.
    EXPECT_EQ(top->ListMovePoint(), Points{});
    EXPECT_EQ(left->ListMovePoint(), (Points{{-12, 0, 12}}));
    EXPECT_EQ(bottom->ListMovePoint(), (Points{{-12, 0, -22}, {-12, 0, 12}}));
    EXPECT_EQ(alone->ListMovePoint(), (Points{{5, 0, 5}}));

    // A chain that loops in the scene is cut where it comes back, instead of never ending.
    engine::LogCapture log;
    // The top flag has to go as well, since it would end the walk at this piece before the link
    // back to Bottom is followed.
    top->IsTopBound = false;
    top->BoundNeighboor = bottom;
    EXPECT_EQ(bottom->ListMovePoint(), (Points{{-12, 0, -22}, {-12, 0, 12}, {0, 0, 20}}));
    EXPECT_TRUE(log.ContainsSubstring("comes back to Bottom"));
}

TEST_F(BoardEdge, DeviceClassFollowsProportionsThenTheDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        ENUM_Device_Type type;
    };
    // Size is the pixel diagonal over dots per inch: 1536 x 2048 has a diagonal of 2560 pixels,
    // and 2560 / 264 is about 9.7 inches. The first row would measure almost 26 inches, so only
    // its proportions make it a phone.
    const Case cases[] = {
        {1080, 2340, 100, ENUM_Device_Type::Phone},  // twice as long as wide: a phone whatever its size
        {1080, 2340, 0, ENUM_Device_Type::Phone},
        {1600, 2560, 240, ENUM_Device_Type::Tablet},  // 12.6 inches
        {1080, 1920, 480, ENUM_Device_Type::Phone},   // 4.6 inches
        {1536, 2048, 264, ENUM_Device_Type::Tablet},  // 9.7 inches
        {1200, 1600, 308, ENUM_Device_Type::Phone},   // 6.49 inches: at most 6.5
        {1536, 2048, 0, ENUM_Device_Type::Phone},     // no dots per inch reported: the common case
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), c.type) << c.width << "x" << c.height << " @" << c.dpi;
        EXPECT_EQ(T_Ultis::IsTablet(), c.type == ENUM_Device_Type::Tablet);
    }
    engine::Screen::SetResolution(1600, 2560);
    engine::Screen::SetDpi(240.0f);
    EXPECT_NEAR(DeviceTypeChecker::DeviceDiagonalSizeInInches(), 12.58f, 0.01f);
    engine::Screen::SetDpi(0.0f);
    // Zero dots per inch gives an infinite diagonal, which is above any size limit, yet the table
    // expects Phone for 1536 x 2048 at 0. The classification therefore can't rest on the diagonal
    // alone.
    EXPECT_TRUE(std::isinf(DeviceTypeChecker::DeviceDiagonalSizeInInches()));
}

TEST_F(BoardEdge, BoundsCoverTheWholeTreeFromTheObjectsPosition) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetPosition({10, 0, 0});
    // The parent in between has nothing to draw, so the search must go deeper than direct
    // children.
    GameObject* part = GameObject::Create("Part", GameObject::Create("Empty", root));
    part->transform()->SetLocalPosition({0, 1, 4});
    part->AddComponent<engine::MeshFilter>()->SetPrimitive(engine::PrimitiveType::Cube);
    part->AddComponent<engine::MeshRenderer>();
    // The unit cube is centred at (10, 1, 4) and spans y 0.5 to 1.5 and z 3.5 to 4.5. The zeros in
    // the minimum come from the root's position.
    const engine::Bounds box = T_Ultis::GetBounds(root);
    EXPECT_EQ(box.min(), Vector3(9.5f, 0, 0));  // the root's own position counts
    EXPECT_EQ(box.max(), Vector3(10.5f, 1.5f, 4.5f));
}

TEST_F(BoardEdge, AVehicleIsOutsideWhenAnyCornerOfItsEnlargedBoxLeavesTheView) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 50, 0});
    eye->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));  // straight down
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetAspect(0.5f);  // the view is x in [-5, 5] and z in [-10, 10]

    auto bus = [](const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* collider = go->AddComponent<engine::BoxCollider>();
        // The half width of 1 counts as 1.2 in the view test, so a vehicle at x = 3.81 reaches
        // 5.01 and is outside.
        collider->SetSize({2, 1, 4});
        collider->SetCenter({0, 3, 0});  // the test uses the object's origin, not the collider's centre
        auto* vehicle = go->AddComponent<BusObject>();
        vehicle->boxCollider = collider;
        return vehicle;
    };
    BusObject* inside = bus("Inside", {0, 0, 0});
    BusObject* edge = bus("Edge", {3.8f, 0, 0});  // 3.8 + 1.2 = 5.0: on the border counts as inside
    BusObject* over = bus("Over", {3.81f, 0, 0});
    // Above the camera, which looks down from y = 50: x and z lie within the view, so only depth
    // can rule it out.
    BusObject* behind = bus("Behind", {0, 60, 0});
    EXPECT_FALSE(T_Ultis::IsBoxColliderOutsideCamera(inside->boxCollider.Get(), camera));
    EXPECT_FALSE(T_Ultis::IsBoxColliderOutsideCamera(edge->boxCollider.Get(), camera));
    EXPECT_TRUE(T_Ultis::IsBoxColliderOutsideCamera(over->boxCollider.Get(), camera));
    EXPECT_TRUE(T_Ultis::IsBoxColliderOutsideCamera(behind->boxCollider.Get(), camera));
    // One vehicle outside is enough to make the whole list count as outside.
    EXPECT_FALSE(T_Ultis::CheckBusOutside({inside, edge}, camera));
    EXPECT_TRUE(T_Ultis::CheckBusOutside({inside, over}, camera));
}

}  // namespace
