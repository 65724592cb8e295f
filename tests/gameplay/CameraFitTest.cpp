// The camera fit of a level load on the shipped gameplay world, on a phone and on a tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardTestKit.h"
#include "gameplay/T_Ultis.h"

namespace {

using boardtest::At;
using boardtest::Car;
using boardtest::Facing;
using boardtest::LevelText;
using boardtest::WorldTest;
using engine::Vector3;

// Each test sets the device, then loads the world, then plays a level. The fit happens during that
// sequence, so a Device call made later would leave the board framed for the previous screen.
class CameraFit : public WorldTest {
protected:
    void Device(int width, int height, float dpi) {
        engine::Screen::SetResolution(width, height);
        engine::Screen::SetDpi(dpi);
    }

    // The board scale the level build gives: from the box of the vehicles (and the origin) at
    // scale 1 against the field mesh of the device class.
    float ExpectedScale() {
        // The scale is put back before returning, so a check may read localScale before or after
        // calling this and see the same value.
        const Vector3 scale = buses->transform()->localScale();
        buses->transform()->SetLocalScale(Vector3::one);
        // The box starts as a point at the origin, so the origin counts even when the vehicles all
        // stand to one side of it.
        engine::Bounds box(Vector3::zero, Vector3::zero);
        for (const auto& bus : buses->BusObjects) box.Encapsulate(T_Ultis::GetBounds(bus->gameObject()));
        const float aspect = engine::Camera::main()->aspect();
        // Depth is divided by the aspect to make it comparable with width. At 1080x1920 the aspect
        // is 0.5625, so a depth extent of 4.5 needs 8, which beats a width extent of 3.
        const float need = std::max(box.extents.x, box.extents.z / aspect);
        engine::Bounds field = (T_Ultis::IsTablet() ? buses->BusFieldWide : buses->BusField)->bounds();
        field.Encapsulate(Vector3::zero);
        const float fieldSize = std::max(field.extents.x, field.extents.z / aspect);
        buses->transform()->SetLocalScale(scale);
        // A box needing a quarter of the field adds 0.75 * 0.4 = 0.3 to scaleFactor. Because of
        // fabs, a box half as large again as the field also adds, here 0.2.
        return std::fabs(1.0f - need / fieldSize) * 0.4f + buses->scaleFactor;
    }

    bool AnyOutside() { return T_Ultis::CheckBusOutside(buses->BusObjects, engine::Camera::main()); }

    const std::vector<Car> small{{4, 1, At(-2, 0), Facing(0)}, {6, 2, At(2, -3), Facing(180)}};
};

TEST_F(CameraFit, APhoneKeepsItsCameraPlaceAndFramesTheBoardAtSize22) {
    Device(1080, 1920, 480);
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    engine::Transform* eye = engine::Camera::main()->transform();
    const Vector3 start = eye->position() + Vector3(1, 0, 0);
    // The camera is shifted one unit before play, so finding it still there shows that the level
    // build did not write a position of its own on a phone.
    eye->SetPosition(start);
    ASSERT_NO_FATAL_FAILURE(Play(LevelText(small)));
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 22.0f);
    EXPECT_EQ(eye->position(), start);
    EXPECT_FALSE(AnyOutside());
    const float scale = ExpectedScale();
    EXPECT_GT(scale, 1.2f) << "a small board is shown larger";
    EXPECT_NEAR(buses->transform()->localScale().x, scale, 1e-4f);
}

TEST_F(CameraFit, ATabletMovesTheCameraAndFramesTheBoardAtSize26) {
    Device(1536, 2048, 264);
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(LevelText(small)));
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 26.0f);
    EXPECT_EQ(engine::Camera::main()->transform()->position(), BusManager::kTabletCameraPosition);
    EXPECT_NEAR(buses->transform()->localScale().x, ExpectedScale(), 1e-4f);
}

TEST_F(CameraFit, AVehicleOutsideTheViewResetsTheScaleAndGrowsTheCameraInHalfUnits) {
    Device(1080, 1920, 480);
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(LevelText({{4, 1, At(0, 0), Facing(0)}, {4, 2, At(10.6f, 0), Facing(0)}})));
    // This is a fixed value, not the one ExpectedScale would give for so wide a board.
    EXPECT_FLOAT_EQ(buses->transform()->localScale().x, 1.1f);
    engine::Camera* camera = engine::Camera::main();
    const float size = camera->orthographicSize();
    EXPECT_GT(size, 22.0f);
    // Multiples of 0.5 are exact in binary, so the remainder can be compared with zero: 23.5 - 22
    // = 1.5 leaves 0.
    EXPECT_FLOAT_EQ(std::fmod(size - 22.0f, 0.5f), 0.0f);
    EXPECT_FALSE(AnyOutside());
    // Going back one step must lose a vehicle again, which shows that the growth stopped at the
    // first size that fits.
    camera->SetOrthographicSize(size - 0.5f);
    EXPECT_TRUE(AnyOutside()) << "the smallest size that shows every vehicle";
}

TEST_F(CameraFit, AVehicleBehindTheCameraStopsTheGrowthAfterSixtySteps) {
    Device(1080, 1920, 480);
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    const engine::Transform* eye = engine::Camera::main()->transform();
    // A larger orthographic size widens the view but does not bring in a point behind the camera.
    // The growth can therefore never succeed and has to end at its limit, 22 + 30 = 52.
    const Vector3 behind = eye->position() - eye->forward() * 50.0f;
    const std::string p = TransformConverter::Vector3ToString(behind.x, behind.y, behind.z);
    ASSERT_NO_FATAL_FAILURE(Play(LevelText({{4, 1, At(0, 0), Facing(0)}, {4, 2, p}})));
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 22.0f + 60 * 0.5f);
    EXPECT_TRUE(log.ContainsSubstring("the camera grows no further"));
}

}  // namespace
