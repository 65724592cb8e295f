#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/CameraMath.h"
#include "platform/math/Plane.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An orthographic board camera: high above the board, looking down at 50 degrees, turned a
// little about the vertical, on a portrait screen.
CameraProjection BoardCamera() {
    CameraProjection cam;
    cam.orthographic = true;
    cam.orthographicSize = 22;
    cam.position = {-31.16f, 95.6f, -39.93f};
    cam.rotation = Quaternion::Euler(50, 35, 0);
    cam.pixelWidth = 1080;
    cam.pixelHeight = 2340;
    return cam;
}

TEST(CameraProjection, OrthographicTapRayMeetsTheBoardAndProjectsBack) {
    const CameraProjection cam = BoardCamera();
    const Plane board(Vector3::up, Vector3::zero);
    const Vector3 taps[] = {{540, 1170}, {0, 0}, {1080, 2340}, {100, 2000}, {900, 300}};
    for (const Vector3& tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.x << "," << tap.y);
        const Ray ray = cam.ScreenPointToRay(tap);
        ExpectNear(ray.direction, cam.forward(), 1e-5f);  // parallel rays in an orthographic view
        EXPECT_NEAR(Vector3::Dot(ray.origin - cam.position, cam.forward()), cam.nearClipPlane, 1e-3f);
        float enter = 0;
        ASSERT_TRUE(board.Raycast(ray, enter));
        const Vector3 hit = ray.GetPoint(enter);
        const Vector3 screen = cam.WorldToScreenPoint(hit);
        EXPECT_NEAR(screen.x, tap.x, 0.05f);
        EXPECT_NEAR(screen.y, tap.y, 0.05f);
        EXPECT_NEAR(screen.z, cam.nearClipPlane + enter, 1e-2f);
        ExpectNear(cam.ScreenToWorldPoint(screen), hit, 1e-2f);
    }
    // Screen y grows upward: a tap higher on the screen meets the board farther away.
    float nearEnter = 0, farEnter = 0;
    board.Raycast(cam.ScreenPointToRay({540, 200}), nearEnter);
    board.Raycast(cam.ScreenPointToRay({540, 2100}), farEnter);
    EXPECT_GT(farEnter, nearEnter);
}

TEST(CameraProjection, ViewportEdgesAndDepth) {
    const CameraProjection cam = BoardCamera();
    const float halfW = 22.0f * 1080 / 2340;
    const Vector3 topRight = cam.position + cam.right() * halfW + cam.up() * 22.0f + cam.forward() * 80.0f;
    ExpectNear(cam.WorldToViewportPoint(topRight), {1, 1, 80}, 1e-4f);
    ExpectNear(cam.WorldToViewportPoint(cam.position - cam.forward() * 3.0f), {0.5f, 0.5f, -3}, 1e-4f);
    // The matrices agree with the direct conversion.
    const Vector3 p(4, 0, 9);
    const Vector3 ndc = cam.projectionMatrix().MultiplyPoint(cam.worldToCameraMatrix().MultiplyPoint3x4(p));
    const Vector3 viewport = cam.WorldToViewportPoint(p);
    EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f);
}

TEST(CameraProjection, Perspective) {
    CameraProjection cam;
    cam.orthographic = false;
    cam.fieldOfView = 90;
    cam.aspect = 2;
    cam.position = {1, 2, 3};
    cam.rotation = Quaternion::Euler(0, 90, 0);  // looking along +x
    ExpectNear(cam.WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, 1e-4f);
    // With a 90 degree vertical view the top edge at depth 10 is 10 up; the right edge 20 across.
    ExpectNear(cam.WorldToViewportPoint({11, 12, 3 - 20}), {1, 1, 10}, 1e-4f);
    EXPECT_LT(cam.WorldToViewportPoint({-5, 2, 3}).z, 0);               // behind
    EXPECT_GT(std::fabs(cam.WorldToViewportPoint({1, 3, 3}).y), 1e5f);  // in the camera's plane

    const Ray ray = cam.ViewportPointToRay({0.75f, 0.25f, 0});
    const Vector3 through = cam.ViewportToWorldPoint({0.75f, 0.25f, 10});
    ExpectNear(ray.direction, (through - cam.position).normalized(), 1e-5f);
    ExpectNear(cam.WorldToViewportPoint(ray.GetPoint(50)),
               {0.75f, 0.25f, cam.WorldToViewportPoint(ray.GetPoint(50)).z}, 1e-4f);
    const Vector3 screen = cam.WorldToScreenPoint({20, -1, 7});
    ExpectNear(cam.ScreenToWorldPoint(screen), {20, -1, 7}, 1e-3f);
}

}  // namespace
}  // namespace engine
