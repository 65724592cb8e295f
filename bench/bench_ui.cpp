// Cost of the UI on a screen of 500 widgets: a scrolling list of 100 rows laid out by a vertical
// group with a content size fitter, each row a horizontal group of an icon, a title, a value
// and a button with a label. Figures: a full layout rebuild, a frame in which one text changes
// (the dirty path), the renderer's draw list, and the hit test of a press.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

using engine::CreateUIObject;
using engine::GameObject;
using engine::RectTransform;

// Builds one fixed screen of widgets and times four operations on it: layout, a frame after a text
// change, the draw list and a hit test. Each benchmark creates the Application first, then the
// screen, and steps one frame before the timed loop, so the first frame's work stays out of the
// figures. Screen500 keeps the pointers the loops need: the content to lay out and the value texts
// to change. The cast below relies on its argument having a RectTransform, as the objects made
// here with CreateUIObject do.
RectTransform* RT(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

engine::Text* AddText(GameObject* parent, const std::string& name, const std::string& text) {
    auto* t = CreateUIObject(name, parent)->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(36);
    return t;
}

// Holds plain pointers to objects created in the constructor and has no destructor of its own, so
// it does not destroy them.
struct Screen500 {
    RectTransform* content = nullptr;
    std::vector<engine::Text*> values;
    int widgets = 0;

    Screen500() {
        auto* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        auto* view = CreateUIObject("View", canvas);
        RT(view)->SetAnchorMin({0, 0});
        RT(view)->SetAnchorMax({1, 1});
        // With the anchors at opposite corners, a zero size delta makes the view exactly as large
        // as the canvas.
        RT(view)->SetSizeDelta({0, 0});
        view->AddComponent<engine::Image>();
        view->AddComponent<engine::RectMask2D>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        auto* list = CreateUIObject("Content", view);
        content = RT(list);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // Anchors and pivot lie on the top edge, so the content grows downwards as the fitter
        // raises its height.
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding({20, 20, 20, 20});
        group->SetSpacing(10);
        // Rows are not stretched to share spare height; each keeps the height its own layout asks
        // for.
        group->SetChildForceExpandHeight(false);
        // The content's height follows its rows. At 120 each, 100 rows, 99 gaps of 10 and 40 of
        // padding come to 13,030 units.
        list->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 100; ++i) {
            auto* row = CreateUIObject("Row " + std::to_string(i), list);
            auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
            h->SetSpacing(12);
            h->SetChildForceExpandWidth(false);
            row->AddComponent<engine::LayoutElement>()->SetMinHeight(120);
            auto* icon = CreateUIObject("Icon", row);
            icon->AddComponent<engine::Image>();
            icon->AddComponent<engine::LayoutElement>()->SetPreferredWidth(120);
            // The only flexible width in the row, so the title takes the space left by the icon,
            // the value and the button.
            AddText(row, "Title", "<b>Reward</b> " + std::to_string(i))
                ->gameObject()
                ->AddComponent<engine::LayoutElement>()
                ->SetFlexibleWidth(1);
            // Kept in row order, so that index 37 is the value of Row 37.
            values.push_back(AddText(row, "Value", "<sprite name=coin> " + std::to_string(i * 100)));
            auto* button = CreateUIObject("Claim", row);
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            button->AddComponent<engine::LayoutElement>()->SetPreferredWidth(200);
            // The label covers part of the button; with its raycast target off, a press there can
            // reach the button's image.
            AddText(button, "Label", "Claim")->SetRaycastTarget(false);
            // Icon, title, value, button and label; the row object itself is not counted, which
            // gives 500 in all.
            widgets += 5;
        }
    }
};

void BM_LayoutRebuild500Widgets(benchmark::State& state) {
    engine::Application app;
    Screen500 screen;
    app.Step();
    // Forced, because nothing changes between iterations and no rebuild would otherwise be due.
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(screen.content);
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_LayoutRebuild500Widgets)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneTextChange500Widgets(benchmark::State& state) {
    engine::Application app;
    Screen500 screen;
    app.Step();
    int n = 0;
    for (auto _ : state) {
        // Walks through the rows in turn: Row 37 gets 37, then 137, then 237, so a return to a row
        // brings a new text and only one row changes in a frame.
        screen.values[static_cast<std::size_t>(n % 100)]->SetText("<sprite name=coin> " + std::to_string(n));
        ++n;
        app.Step();
    }
}
BENCHMARK(BM_FrameWithOneTextChange500Widgets)->Unit(benchmark::kMicrosecond);

void BM_DrawList500Widgets(benchmark::State& state) {
    engine::Application app;
    Screen500 screen;
    app.Step();
    std::size_t items = 0;
    // The list is built anew in each iteration; its last size is reported as the counter.
    for (auto _ : state) items = engine::UISystem::BuildDrawList().size();
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawList500Widgets)->Unit(benchmark::kMicrosecond);

void BM_HitTest500Widgets(benchmark::State& state) {
    engine::Application app;
    Screen500 screen;
    app.Step();
    // The same point on an unchanged screen each time, so the figure is the cost of the search
    // alone.
    for (auto _ : state) benchmark::DoNotOptimize(engine::UISystem::RaycastTopmost({540, 960}));
}
BENCHMARK(BM_HitTest500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
