/*
 * Checks rectangle placement against numbers worked out by hand, from anchors, pivots and offsets
 * through to reparenting, rotation and canvas scaling. The tests build a small tree under a root
 * canvas, change a property and read corners or anchored values back at once, with no frame
 * stepped in between. On the default screen the canvas has scale 1 and its centre at (540, 960),
 * so its world coordinates equal screen pixels.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/ui/RectTransformUtility.h"

using engine::Vector2;
using engine::Vector3;
using uitest::ExpectNear;
using uitest::RT;

namespace {

// Derives the other two corners from the two given, so it suits upright rectangles only.
// GetWorldCorners is expected to run clockwise from the bottom left.
void ExpectCorners(const engine::RectTransform* rt, Vector2 bottomLeft, Vector2 topRight) {
    const auto c = rt->GetWorldCorners();
    ExpectNear(c[0], bottomLeft, "bottom-left");
    ExpectNear(c[1], {bottomLeft.x, topRight.y}, "top-left");
    ExpectNear(c[2], topRight, "top-right");
    ExpectNear(c[3], {topRight.x, bottomLeft.y}, "bottom-right");
}

}  // namespace

// Hand-computed on the 1080 x 1920 canvas: a panel stretched with margins, a box pinned to the
// panel's top-right corner by its own top-right pivot, and a bar stretched over the left half.
TEST(RectTransform, AnchorsAndPivotsPlaceRectanglesAsComputedByHand) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    ExpectCorners(RT(canvas), {0, 0}, {1080, 1920});

    auto* panel = RT(engine::CreateUIObject("Panel", canvas));
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    // The rect is measured from the pivot, here the centre: 1080 - 10 - 30 = 1040 wide starts at
    // -520, and 1920 - 20 - 40 = 1860 high starts at -930.
    EXPECT_EQ(panel->rect(), engine::Rect(-520, -930, 1040, 1860));
    EXPECT_EQ(panel->sizeDelta(), Vector2(-40, -60));
    ExpectCorners(panel, {10, 20}, {1050, 1880});

    auto* box = RT(engine::CreateUIObject("Box", panel->gameObject()));
    box->SetAnchorMin({1, 1});
    box->SetAnchorMax({1, 1});
    box->SetPivot({1, 1});
    box->SetSizeDelta({200, 100});
    box->SetAnchoredPosition({-5, -5});
    // The panel's corner is (1050, 1880). Moved by (-5, -5) it gives the box's top right, and the
    // 200 x 100 size extends left and down from there.
    ExpectCorners(box, {845, 1775}, {1045, 1875});

    auto* bar = RT(engine::CreateUIObject("Bar", panel->gameObject()));
    bar->SetAnchorMin({0, 0.5f});
    bar->SetAnchorMax({0.5f, 0.5f});
    bar->SetPivot({0, 0});
    bar->SetSizeDelta({-20, 50});
    bar->SetAnchoredPosition({10, 0});
    // The anchors span x 10 to 530, so the width is 520 - 20 = 500, starting 10 right of the left
    // anchor. Vertically both anchors sit at the panel's middle, 20 + 930 = 950.
    ExpectCorners(bar, {20, 950}, {520, 1000});
    EXPECT_EQ(bar->offsetMin(), Vector2(10, 0));
    EXPECT_EQ(bar->offsetMax(), Vector2(-10, 50));

    // The parent grows: the pinned box follows its corner, the bar its half.
    panel->SetOffsetMax({0, 0});
    ExpectCorners(box, {875, 1815}, {1075, 1915});
    // The panel is now 1070 x 1900: half its width less 20 is 515, and its middle lies at 20 + 950
    // = 970.
    ExpectCorners(bar, {20, 970}, {535, 1020});

    // Sizes along one axis, and placement from an edge.
    box->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 300);
    ExpectCorners(box, {775, 1815}, {1075, 1915});
    box->SetPivot({0.5f, 0.5f});
    box->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 30, 60);
    // The centre pivot lies 30 + 60 / 2 = 60 below the parent's top. The horizontal value keeps
    // its -5, as only the vertical axis is placed.
    EXPECT_EQ(box->anchoredPosition(), Vector2(-5, -60));
    EXPECT_NEAR(box->GetWorldCorners()[1].y, 1920 - 30, 1e-3f);
}

TEST(RectTransform, AMoveOfTheLocalPositionIsReadBackAsTheAnchoredPosition) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* box = RT(uitest::MakeRect(canvas, "Box", {0, 0}, {100, 100}));
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({0, 0});
    box->SetAnchoredPosition({50, 50});
    // A tween moves the transform directly.
    box->SetLocalPosition({-440, -860, 0});
    // The anchor is the canvas's bottom-left corner, (-540, -960) in local space, so -440 + 540
    // and -860 + 960 both give 100.
    EXPECT_EQ(box->anchoredPosition(), Vector2(100, 100));
    // A resize of the parent keeps the anchored position, as the anchors say.
    RT(canvas)->SetSizeDelta({2000, 2000});
    EXPECT_EQ(box->anchoredPosition(), Vector2(100, 100));
    ExpectNear(box->GetWorldCorners()[0], {50 + 540 - 1000, 50 + 960 - 1000}, "follows the grown canvas");
}

TEST(RectTransform, ReparentingKeepsTheWorldPlaceOrTheAnchoredValues) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* left = uitest::MakeRect(canvas, "Left", {-270, 0}, {540, 1920});
    auto* right = uitest::MakeRect(canvas, "Right", {270, 0}, {540, 1920});
    auto* box = uitest::MakeRect(left, "Box", {0, 0}, {100, 100});
    ExpectNear(RT(box)->GetWorldCorners()[0], {220, 910}, "centre of the left half");
    box->SetParent(right, true);
    ExpectNear(RT(box)->GetWorldCorners()[0], {220, 910}, "kept in place");
    // The box's centre stays at x 270 while its new parent's centre is at 810, hence 270 - 810 =
    // -540.
    EXPECT_EQ(RT(box)->anchoredPosition(), Vector2(-540, 0));
    box->SetParent(left, false);
    EXPECT_EQ(RT(box)->anchoredPosition(), Vector2(-540, 0));
    // Here the -540 is applied to the left half again: 270 - 540 - 50 = -320.
    ExpectNear(RT(box)->GetWorldCorners()[0], {-320, 910}, "anchored values kept");
}

TEST(RectTransformUtility, ScreenPointsMapIntoRotatedAndScaledRectangles) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* box = RT(uitest::MakeRect(canvas, "Box", {100, 0}, {200, 100}));
    box->SetLocalEulerAngles({0, 0, 90});
    box->SetLocalScale({2, 2, 1});
    Vector2 local;
    // The point lies (0, 40) from the box's centre. Undoing the quarter turn gives (40, 0), and
    // undoing the scale gives (20, 0).
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {640, 1000}, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(box, {640, 1150}));
    // An offset of (120, 0) becomes (0, -60) in local space, outside the half height of 50. The
    // point before it maps to (95, 0), inside the half width of 100.
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(box, {760, 960}));

    // Lies wholly inside the box, so it must not enlarge the bounds.
    auto* inner = uitest::MakeRect(box->gameObject(), "Inner", {0, 0}, {10, 10});
    (void)inner;
    const auto bounds = engine::RectTransformUtility::CalculateRelativeRectTransformBounds(RT(canvas), box);
    EXPECT_NEAR(bounds.center.x, 100, 1e-3f);
    EXPECT_NEAR(bounds.extents.x, 100, 1e-3f) << "turned a quarter and doubled: 200 wide";
    EXPECT_NEAR(bounds.extents.y, 200, 1e-3f) << "and 400 high";
}

TEST(CanvasScaler, MatchesTheScreenByWidthHeightOrABlend) {
    engine::Application app;
    uitest::ScreenGuard guard;
    auto* canvasObject = uitest::MakeCanvas();
    auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>();
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();

    engine::Screen::SetResolution(540, 960);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(RT(canvasObject)->rect().size(), Vector2(1080, 1920));
    ExpectNear(RT(canvasObject)->GetWorldCorners()[2], {540, 960}, "covers the screen");

    engine::Screen::SetResolution(1080, 2340);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(RT(canvasObject)->rect().size(), Vector2(1080, 2340));
    // At 1 the height alone decides: 2340 / 1920 = 1.21875, which brings the canvas height back to
    // 1920.
    scaler->matchWidthOrHeight = 1;
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2340.0f / 1920.0f);
    EXPECT_NEAR(RT(canvasObject)->rect().height, 1920, 1e-2f);
    scaler->matchWidthOrHeight = 0.5f;
    canvas->UpdateRootRect();
    // The blend is geometric: the width factor 1 and the height factor 1.21875 give about 1.104,
    // where a plain average would give 1.109.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2340.0f / 1920.0f), 1e-5f);
}
