/*
 * Drives scroll views through injected input and frame steps, and checks where the content comes
 * to rest. The plain scroll view is tested for inertia, elastic and clamped ends and the wheel,
 * the pager for settling on whole pages, and the recycling list for reusing a few row views over
 * many rows. Input takes effect when the application steps, so injections are followed by a step.
 * The canvas has scale 1, so a finger's pixels equal content units.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclableScrollRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "tests/support/UiDriver.h"

using engine::Vector2;
using uitest::RT;

namespace {

const Vector2 kCentre(540, 960);

// A 400 x 400 view at the screen's centre over a 400 x 2000 column hanging from its top.
struct Column {
    engine::ScrollRect* scroll;
    engine::RectTransform* content;
};

// Pinning the content's top edge and pivot to the top of the view makes its anchored y the
// distance scrolled: 0 at the top and 2000 - 400 = 1600 at the bottom. The zero width delta makes
// it as wide as the view.
Column MakeColumn(engine::GameObject* canvas) {
    auto* view = uitest::MakeRect(canvas, "View", {0, 0}, {400, 400});
    // Gives the view a graphic that touches can land on.
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content = RT(engine::CreateUIObject("Content", view));
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    scroll->SetContent(content);
    return {scroll, content};
}

// Moves a finger 20 pixels up per frame for the given frames, then lifts it. Returns the
// content's height just before the finger left.
float Fling(engine::Application& app, engine::RectTransform* content, int frames) {
    // Stepping after each injection lets every frame see a movement of its own, which is what
    // gives the drag its speed.
    engine::Input::InjectTouchBegin(1, kCentre);
    app.Step();
    for (int i = 1; i <= frames; ++i) {
        engine::Input::InjectTouchMove(1, kCentre + Vector2(0, 20.0f * i));
        app.Step();
    }
    // Read before the release, because the release frame may already move the content by inertia
    // or spring.
    const float held = content->anchoredPosition().y;
    // The finger lifts where it last was, so the release adds no movement.
    engine::Input::InjectTouchEnd(1, kCentre + Vector2(0, 20.0f * frames));
    app.Step();
    return held;
}

}  // namespace

TEST(ScrollRect, AReleasedDragCoastsByInertiaAndSettles) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto [scroll, content] = MakeColumn(canvas);
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    app.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "at the top";

    const float held = Fling(app, content, 10);
    EXPECT_NEAR(held, 200 - 20, 1e-3f) << "the drag begins with the first move past the 10-pixel threshold";
    const float released = content->anchoredPosition().y;
    // 20 units a frame at sixty frames a second make 1200. The bound is loose because the measured
    // velocity may lag behind the finger.
    EXPECT_GT(scroll->velocity().y, 500) << "about 1200 units a second when let go";

    int frames = 0;
    float last = released;
    // The frame cap turns a coast that never ends into a failed check instead of a hang.
    while (scroll->velocity().y != 0 && frames < 600) {
        app.Step();
        EXPECT_GE(content->anchoredPosition().y, last) << "coasting only slows, never turns back";
        last = content->anchoredPosition().y;
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the coast ends";
    EXPECT_GT(last, released + 200) << "and carried the content on";
    EXPECT_LT(last, 1600) << "without reaching the end";
    const int settledChanges = changes;
    app.StepFrames(5);
    EXPECT_EQ(content->anchoredPosition().y, last);
    EXPECT_EQ(changes, settledChanges) << "no value change once still";
    // The position runs from 1 at the top to 0 at the bottom over the 1600 units of travel.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - last / 1600, 1e-4f);
}

TEST(ScrollRect, PastTheEndElasticSpringsBackAndClampedStops) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto [scroll, content] = MakeColumn(canvas);
    app.Step();
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f) << "the bottom";

    // Starts at the very end, so all of this upward drag goes beyond the limit.
    Fling(app, content, 10);
    EXPECT_GT(content->anchoredPosition().y, 1600) << "stretched past the bottom";
    EXPECT_LT(content->anchoredPosition().y, 1600 + 190) << "with resistance";
    app.StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 0.5f) << "sprung back";
    // The spring has to finish with exactly zero velocity, not merely a small one.
    EXPECT_EQ(scroll->velocity(), Vector2());

    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The same gesture with the clamped type must leave the content at the end.
    Fling(app, content, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    // The pointer has to be over the view before the wheel turns, since the touches left no mouse
    // position there.
    engine::Input::InjectMouseMove(kCentre);
    // A negative wheel step moves on towards the end: 800 + 30 = 830.
    engine::Input::InjectScroll({0, -30});
    app.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 830, 1e-3f) << "the wheel scrolls too";
}

TEST(ScrollSnap, SwipesSettleOnPagesAndGoToScreenAlwaysAnnounces) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* view = uitest::MakeRect(canvas, "Pager", {0, 0}, {1080, 1920});
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    auto* content = RT(engine::CreateUIObject("Content", view));
    scroll->SetContent(content);
    for (int i = 0; i < 4; ++i) engine::CreateUIObject("Page" + std::to_string(i), content->gameObject());
    auto* snap = view->AddComponent<engine::ScrollSnap>();
    // Set before the first step, in which the pager lays out its pages and goes to the starting
    // one.
    snap->startingScreen = 2;
    std::vector<int> pages;
    snap->onPageChanged.AddListener([&](int p) { pages.push_back(p); });
    app.Step();
    EXPECT_EQ(snap->pageCount(), 4);
    EXPECT_EQ(snap->CurrentPage(), 2);
    // Page n rests at -1080 * n, so page 2 is at -2160.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -2160);
    // The pages were created without a size, so the pager must have fitted them to the view.
    EXPECT_EQ(RT(content->GetChild(3)->gameObject())->rect().size(), Vector2(1080, 1920));

    testkit::UiDriver ui(app);
    // 200 pixels are well under half of the 1080-pixel page, so it is the speed that turns the
    // page here.
    ui.Drag(kCentre, kCentre + Vector2(-200, 0), 4);  // a quick flick to the left
    app.StepFrames(60);
    EXPECT_EQ(snap->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -3240);
    // The list holds nothing but 3, so arriving at the starting page was not announced.
    EXPECT_EQ(pages, std::vector<int>{3}) << "announced when it settled";

    ui.Drag(kCentre, kCentre + Vector2(100, 0), 30);  // a slow, short drag back
    app.StepFrames(60);
    EXPECT_EQ(snap->CurrentPage(), 3) << "falls back to the page it left";
    EXPECT_EQ(pages.size(), 1u);

    snap->GoToScreen(9);
    EXPECT_EQ(pages.back(), 3) << "clamped, and announced although unchanged";
    snap->GoToScreen(1);
    EXPECT_EQ(pages.back(), 1) << "announced at once";
    // The announcement comes before the movement, and the content needs these frames to reach page
    // 1.
    app.StepFrames(60);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1080);
}

namespace {

// A row is both a component and the cell handed to the data source. The factory has to set the
// label before the first fill, because filling uses it unchecked.
struct Row : engine::Behaviour, engine::ICell {
    engine::Text* label = nullptr;
};

// Supplies the rows and records which indices were requested, in order, so that a test can tell
// refilled rows from untouched ones.
struct Source : engine::IRecyclableScrollRectDataSource {
    int count = 100;
    std::vector<int> filled;
    int GetItemCount() override { return count; }
    void SetCell(engine::ICell* cell, int index) override {
        // The cast holds because the factory in this test puts a Row on every cell it makes.
        static_cast<Row*>(cell)->label->SetText("Row " + std::to_string(index));
        filled.push_back(index);
    }
};

}  // namespace

TEST(RecyclableScrollRect, FillsOnlyTheRowsInViewAndRecyclesTheirViews) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* view = uitest::MakeRect(canvas, "List", {0, 0}, {400, 400});
    view->AddComponent<engine::Image>();
    auto* list = view->AddComponent<engine::RecyclableScrollRect>();
    list->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* content = RT(engine::CreateUIObject("Content", view));
    list->SetContent(content);
    // The prototype's height of 100 sets the row height, and with it the number of views and the
    // content's height.
    auto* prototype = uitest::MakeRect(content->gameObject(), "Cell", {0, 0}, {400, 100});
    list->SetPrototypeCell(prototype);
    int made = 0;
    // Counts the views made and numbers their names, so a given view can be found by path later.
    // The prototype passed in is ignored.
    list->SetCellFactory([&](engine::GameObject*, engine::GameObject* parent) {
        auto* cell = engine::CreateUIObject("Cell " + std::to_string(made++), parent);
        auto* row = cell->AddComponent<Row>();
        row->label = engine::CreateUIObject("Label", cell)->AddComponent<engine::Text>();
        return cell;
    });
    Source source;
    list->Initialize(&source);
    EXPECT_EQ(made, 5) << "four rows fill the view, and one more";
    // The list is ordered by view, not by row. Row n lands in view n modulo 5 throughout this
    // test.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(content->rect().height, 10000);

    // Forgets the initial fill, so that only rows filled by the scroll are counted.
    source.filled.clear();
    // The view now covers 250 to 650, which touches rows 2 to 6. Views 0 and 1 lose their rows and
    // take 5 and 6.
    content->SetAnchoredPosition({0, 250});
    app.Step();
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{5, 6, 2, 3, 4})) << "rows 2 to 6 now";
    EXPECT_EQ(source.filled, (std::vector<int>{5, 6})) << "only the newcomers are filled";
    testkit::UiDriver ui(app);
    EXPECT_EQ(ui.ReadText("Canvas/List/Content/Cell 0"), "Row 5");
    ui.Tap(kCentre);  // the view still takes touches: rows are plain children

    content->SetAnchoredPosition({0, 100000});
    app.Step();
    // Clamped to the content's height less the view's: 10000 - 400 = 9600.
    EXPECT_NEAR(content->anchoredPosition().y, 9600, 1e-3f);
    // Four rows remain from 96 on. The spare view would take row 100, which does not exist, so it
    // reports -1.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{-1, 96, 97, 98, 99}));

    source.count = 120;  // more rows arrived
    list->ReloadData();
    EXPECT_FLOAT_EQ(content->rect().height, 12000);
    // Reloading keeps the scroll position, and the idle view picks up row 100 now that it exists.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{100, 96, 97, 98, 99}));
    list->ScrollToTop();
    app.Step();
    EXPECT_EQ(list->VisibleIndices()[0], 0);
}
