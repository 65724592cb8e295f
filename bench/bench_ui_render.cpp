// Cost of drawing the UI, headless at 1080 x 1920 with the real fonts: a screen of 500 widgets
// all in view (a header, then a grid of 247 cells, each a button image with a label, on a
// panel, and a footer) laid out by a grid group. Figures: a frame of drawing only, and a frame that
// also rebuilds the whole layout after a label changed. Each reports its median frame
// ("median_ms"); the frame budget of a 60 Hz game is 16.7 ms and the target is well under 8 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/MemoryLimit.h"
#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

using engine::CreateUIObject;
using engine::GameObject;
using engine::RectTransform;

RectTransform* RT(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

void Stretch(GameObject* g, float top, float bottom, float sides = 20) {
    RT(g)->SetAnchorMin({0, 0});
    RT(g)->SetAnchorMax({1, 1});
    RT(g)->SetOffsetMin({sides, bottom});
    RT(g)->SetOffsetMax({-sides, -top});
}

engine::Text* Label(GameObject* parent, const std::string& text, int size) {
    GameObject* g = CreateUIObject("Label", parent);
    Stretch(g, 0, 0, 0);
    auto* t = g->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

struct Screen500 {
    RectTransform* grid = nullptr;
    std::vector<engine::Text*> labels;

    Screen500() {
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        GameObject* background = CreateUIObject("Background", canvas);
        Stretch(background, 0, 0);
        background->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x1E, 0x25, 0x32));
        GameObject* header = CreateUIObject("Header", canvas);
        Stretch(header, 20, 1740);
        header->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x33, 0x45, 0x6A));
        Label(header, "<b>Five hundred widgets</b>", 56);
        GameObject* grid = CreateUIObject("Grid", canvas);
        Stretch(grid, 200, 120);
        this->grid = RT(grid);
        grid->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x18, 0x1E, 0x29));
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->SetCellSize({74, 78});
        layout->SetSpacing({6, 6});
        layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(13);  // 13 x 19 cells fill the screen
        for (int i = 0; i < 247; ++i) {
            GameObject* cell = CreateUIObject("Cell " + std::to_string(i), grid);
            auto* image = cell->AddComponent<engine::Image>();
            image->SetColor(i % 2 ? engine::Color::FromBytes(0x2B, 0x34, 0x46)
                                  : engine::Color::FromBytes(0x3B, 0x82, 0xF6));
            cell->AddComponent<engine::Button>();
            labels.push_back(Label(cell, std::to_string(i), 26));
        }
        GameObject* footer = CreateUIObject("Footer", canvas);
        Stretch(footer, 1820, 20);
        footer->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x23, 0x2B, 0x3A));
        Label(footer, "<color=#AAB4C8>A footer with a</color> <b>bold</b> word", 30);
    }
};

// Runs frame() once per iteration, timing each, and reports the median.
template <class Frame>
void MedianFrames(benchmark::State& state, Frame frame) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (ms.empty()) return;
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    if (const double floor = bench::MemoryLimitMicros(); floor > 0) {
        state.counters["memory_limit_us"] = floor;
        state.counters["x_memory_limit"] = ms[ms.size() / 2] * 1000.0 / floor;
    }
}

struct Bench {
    engine::Application app;
    engine::Display display;
    std::unique_ptr<engine::UiRenderer> renderer;
    std::unique_ptr<Screen500> screen;

    Bench() {
        engine::Screen::SetResolution(1080, 1920);
        display.Open({.headless = true, .width = 1080, .height = 1920});
        renderer = std::make_unique<engine::UiRenderer>(display);
        screen = std::make_unique<Screen500>();
        app.Step();
        display.DrawFrame();  // fonts opened and label textures made before timing
    }
};

void BM_UiDraw500Widgets(benchmark::State& state) {
    Bench b;
    MedianFrames(state, [&] { b.display.DrawFrame(); });
    state.counters["widgets"] = static_cast<double>(engine::UISystem::BuildDrawList().size());
}
BENCHMARK(BM_UiDraw500Widgets)->Unit(benchmark::kMillisecond);

void BM_UiLayoutAndDraw500Widgets(benchmark::State& state) {
    Bench b;
    int n = 0;
    MedianFrames(state, [&] {
        b.screen->labels[static_cast<std::size_t>(n % 247)]->SetText(std::to_string(n % 1000));
        ++n;
        engine::LayoutRebuilder::MarkLayoutForRebuild(b.screen->grid);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(b.screen->grid);
        b.display.DrawFrame();
    });
    state.counters["widgets"] = static_cast<double>(engine::UISystem::BuildDrawList().size());
}
BENCHMARK(BM_UiLayoutAndDraw500Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
