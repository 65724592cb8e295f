/*
 * Checks which widget receives a pointer when several overlap, and what redirects, narrows or
 * blocks it: canvas order, CanvasGroup settings, masks, mesh shapes and drags. Most tests send
 * taps and drags through UiDriver and compare the names that Clicks recorded, in order; the last
 * injects raw input and queries EventSystem instead. Widgets are placed by their offset from the
 * parent's centre, so for a direct child of the canvas kCentre plus that offset is the screen
 * point to tap. The recorded names pile up across a test unless cleared.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "tests/support/UiDriver.h"

using engine::Vector2;
using uitest::RT;

namespace {

// Records the names of clicked buttons in click order. Each listener holds a pointer to this
// object, so it must stay alive and at the same address for as long as its buttons can be clicked.
struct Clicks {
    std::vector<std::string> got;
    engine::Button* Add(engine::GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
        auto* go = uitest::MakeRect(parent, name, centre, size);
        go->AddComponent<engine::Image>();
        auto* b = go->AddComponent<engine::Button>();
        // The name is copied into the listener because the reference parameter may be gone by the
        // time a click arrives.
        b->onClick.AddListener([this, name] { got.push_back(name); });
        return b;
    }
};

// The screen's centre, where every test's widgets overlap.
const Vector2 kCentre(540, 960);

}  // namespace

TEST(PointerRouting, AClickGoesToTheTopmostTarget) {
    engine::Application app;
    testkit::UiDriver ui(app);
    Clicks clicks;
    auto* canvas = uitest::MakeCanvas("Canvas");
    clicks.Add(canvas, "Under", {0, 0}, {300, 300});
    clicks.Add(canvas, "Over", {50, 0}, {300, 300});  // later sibling: drawn on top
    app.Step();
    ui.Tap(kCentre);
    // Under spans x 390 to 690 and Over 440 to 740, so x 400 lies in the first alone.
    ui.Tap({400, 960});  // only "Under" reaches there
    EXPECT_EQ(clicks.got, (std::vector<std::string>{"Over", "Under"}));

    // A canvas sorted higher wins over the first one, whatever the order of creation.
    auto* top = uitest::MakeCanvas("Popup", 5);
    clicks.Add(top, "Popup", {0, 0}, {100, 100});
    // A nested canvas with its own order lifts a button above the popup canvas.
    auto* lifted = clicks.Add(canvas, "Lifted", {0, 0}, {50, 50})->gameObject();
    app.Step();
    clicks.got.clear();
    // Popup spans x 490 to 590 and Lifted 515 to 565, so x 580 hits the popup clear of the smaller
    // button.
    ui.Tap(kCentre + Vector2(40, 0));
    auto* own = lifted->AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    // Order 10 beats the popup's 5, so at the shared centre the hit moves to Lifted.
    own->SetSortingOrder(10);
    ui.Tap(kCentre);
    EXPECT_EQ(clicks.got, (std::vector<std::string>{"Popup", "Lifted"}));

    EXPECT_TRUE(ui.Click("Canvas/Under") == false) << "covered at its centre";
    EXPECT_NE(ui.lastError().find("covered by"), std::string::npos);
    EXPECT_TRUE(ui.Click("Popup/Popup") == false) << "the lifted button covers it";
}

TEST(PointerRouting, CanvasGroupsAndTheInputBlockerStopOrPassTouches) {
    engine::Application app;
    testkit::UiDriver ui(app);
    Clicks clicks;
    auto* canvas = uitest::MakeCanvas();
    clicks.Add(canvas, "Back", {0, 0}, {400, 400});
    auto* dialog = uitest::MakeRect(canvas, "Dialog", {0, 0}, {300, 300});
    auto* group = dialog->AddComponent<engine::CanvasGroup>();
    auto* ok = clicks.Add(dialog, "Ok", {0, 0}, {100, 100});
    app.Step();

    group->SetInteractable(false);
    ui.Tap(kCentre);
    EXPECT_TRUE(clicks.got.empty()) << "not interactable, and the touch does not go through";
    EXPECT_FALSE(ok->IsInteractable());

    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    ui.Tap(kCentre);
    EXPECT_EQ(clicks.got, std::vector<std::string>{"Back"}) << "a group that does not block lets it through";

    group->SetBlocksRaycasts(true);
    auto* inner = ok->gameObject()->AddComponent<engine::CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    group->SetInteractable(false);
    EXPECT_TRUE(ok->IsInteractable()) << "ignoring the parent groups";
    // Both settings go back to normal so that the Ok button can receive the tap made after the
    // blocker is hidden.
    inner->SetIgnoreParentGroups(false);
    group->SetInteractable(true);

    // A full-screen blocker on a higher canvas swallows every touch while it is active.
    auto* blockerCanvas = uitest::MakeCanvas("Blocker", 100);
    auto* blocker = engine::CreateUIObject("Panel", blockerCanvas);
    RT(blocker)->SetAnchorMin({0, 0});
    RT(blocker)->SetAnchorMax({1, 1});
    RT(blocker)->SetSizeDelta({0, 0});
    // A fully transparent image still catches touches, which is what lets an invisible panel
    // block.
    blocker->AddComponent<engine::Image>()->SetColor(engine::Color::clear);
    clicks.got.clear();
    ui.Tap(kCentre);
    EXPECT_TRUE(clicks.got.empty());
    blocker->SetActive(false);
    ui.Tap(kCentre);
    EXPECT_EQ(clicks.got, std::vector<std::string>{"Ok"});

    // The event system's own switch does the same for every canvas.
    engine::EventSystem::current().SetInputBlocked(true);
    ui.Tap(kCentre);
    EXPECT_EQ(clicks.got.size(), 1u);
    engine::EventSystem::current().SetInputBlocked(false);
}

TEST(PointerRouting, MasksAndHitFiltersNarrowWhereTouchesLand) {
    engine::Application app;
    testkit::UiDriver ui(app);
    Clicks clicks;
    auto* canvas = uitest::MakeCanvas();
    clicks.Add(canvas, "Back", {0, 0}, {1000, 1000});
    auto* view = uitest::MakeRect(canvas, "View", {0, 0}, {200, 200});
    view->AddComponent<engine::RectMask2D>();
    clicks.Add(view, "Inside", {0, 0}, {100, 100});
    // Its centre is at x 840 while the view ends at 640. The mask cuts it off from touches as
    // well, so the tap there lands on Back.
    clicks.Add(view, "Outside", {300, 0}, {100, 100});  // scrolled out of the view
    app.Step();
    ui.Tap(kCentre);
    ui.Tap(kCentre + Vector2(300, 0));
    EXPECT_EQ(clicks.got, (std::vector<std::string>{"Inside", "Back"}));

    // A triangle-shaped graphic catches touches on its triangle only.
    struct Triangle : engine::MeshGraphic {
        void OnPopulateMesh(engine::VertexHelper& vh) override {
            vh.Clear();
            // The right angle is at the lower left and the slanted edge runs from (100, -100) to
            // (-100, 100), so the mesh fills the half of the rect where x + y is below 0.
            vh.AddVert({-100, -100, 0}, {}, {});
            vh.AddVert({100, -100, 0}, {}, {});
            vh.AddVert({-100, 100, 0}, {}, {});
            vh.AddTriangle(0, 1, 2);
        }
    };
    auto* tri = uitest::MakeRect(canvas, "Triangle", {0, -300}, {200, 200});
    tri->AddComponent<Triangle>();
    auto* b = tri->AddComponent<engine::Button>();
    b->onClick.AddListener([&] { clicks.got.push_back("Triangle"); });
    app.Step();
    clicks.got.clear();
    // The rect is centred 300 below kCentre: this tap is local (-50, -50), inside the mesh, and
    // the next is (50, 50), inside the rect but outside the mesh.
    ui.Tap(kCentre + Vector2(-50, -350));  // lower-left half
    ui.Tap(kCentre + Vector2(50, -250));   // upper-right half: through to the back
    EXPECT_EQ(clicks.got, (std::vector<std::string>{"Triangle", "Back"}));

    // A mask with a hidden graphic still clips, draws nothing of its own, and catches touches.
    auto* masked = uitest::MakeRect(canvas, "Masked", {0, 400}, {100, 100});
    masked->AddComponent<engine::Image>();
    masked->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Four times as wide as its mask, so the clip has to come from the mask's rect: centred on
    // (540, 1360) with size 100, it starts at (490, 1310).
    auto* child = uitest::MakeRect(masked, "Child", {0, 0}, {400, 50});
    child->AddComponent<engine::Image>();
    for (const auto& item : engine::UISystem::BuildDrawList()) {
        if (item.graphic->gameObject() == masked) {
            EXPECT_FALSE(item.visible);
        }
        if (item.graphic->gameObject() == child) {
            ASSERT_TRUE(item.clipped);
            EXPECT_EQ(item.clipRect, engine::Rect(490, 1310, 100, 100));
        }
    }
}

TEST(PointerRouting, ADragTakesThePressAwayFromTheButton) {
    engine::Application app;
    testkit::UiDriver ui(app);
    Clicks clicks;
    auto* canvas = uitest::MakeCanvas();
    auto* view = uitest::MakeRect(canvas, "View", {0, 0}, {400, 400});
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Content is 800 taller than the view and starts centred, which leaves 400 of travel each way,
    // so a drag of 100 stays clear of both ends.
    auto* content = uitest::MakeRect(view, "Content", {0, 0}, {400, 1200});
    scroll->SetContent(RT(content));
    scroll->horizontal = false;
    clicks.Add(content, "Row", {0, 0}, {400, 100});
    int begins = 0, ends = 0;
    scroll->onBeginDrag.AddListener([&](const engine::PointerEventData&) { ++begins; });
    scroll->onEndDrag.AddListener([&](const engine::PointerEventData&) { ++ends; });
    app.Step();

    ui.Drag(kCentre, kCentre + Vector2(0, 5), 2);
    EXPECT_EQ(clicks.got, std::vector<std::string>{"Row"}) << "below the drag threshold it is still a click";
    EXPECT_EQ(begins, 0);
    // The press starts on Row, but past the threshold the ScrollRect higher in the hierarchy takes
    // over and Row gets no click; the one recorded name is from the short drag.
    ui.Drag(kCentre, kCentre + Vector2(0, 100), 5);
    EXPECT_EQ(clicks.got.size(), 1u) << "a drag is not a click";
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(RT(content)->anchoredPosition().y, 50);
}

TEST(PointerRouting, PointerOverUiIsAQuery) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* panel = uitest::MakeRect(canvas, "Panel", {0, 0}, {100, 100});
    panel->AddComponent<engine::Image>();
    auto* label = uitest::MakeRect(canvas, "Label", {0, 300}, {100, 100});
    label->AddComponent<engine::Image>()->SetRaycastTarget(false);
    app.Step();
    auto& events = engine::EventSystem::current();
    engine::Input::InjectMouseMove(kCentre);
    // Each injection is followed by a frame so that the event system can process it before the
    // query.
    app.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    engine::Input::InjectMouseMove(kCentre + Vector2(0, 300));
    app.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "not a raycast target";
    engine::Input::InjectTouchBegin(3, kCentre);
    app.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(3));
    // Without an id the query counts touches too: it was false until this touch began. Id 4
    // belongs to no pointer, so asking for it gives false.
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_FALSE(events.IsPointerOverGameObject(4));
}
