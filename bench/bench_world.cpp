// The world's two hot paths. Box casts through the components as the vehicles' look-ahead
// does them (10,000 casts over a board of 100 box colliders), with the board still and with
// one vehicle moving between casts (the lazy sync then recomputes that one record). And one
// frame of the world layer at the game's 1080 x 1920 on the headless display: a board of 60
// vehicles (a few boxes and four wheels each) and 150 figures under the tilted camera.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/MemoryLimit.h"
#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"
#include "platform/render/WorldRenderer.h"
#include "tests/platform/render/BoardScene.h"

namespace {

using engine::Vector3;

// 96 vehicles in a grid, some turned, and the four board edges: 100 colliders.
std::vector<engine::BoxCollider*> MakeColliderBoard() {
    std::vector<engine::BoxCollider*> vehicles;
    engine::GameObject* board = engine::GameObject::Create("Board");
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 8; ++col) {
            const Vector3 at(col * 3.0f - 10.5f, 0, row * 3.0f - 16.5f);
            engine::GameObject* v = boardscene::MakeVehicle(
                board, "Bus", at, ((row * 8 + col) * 5 % 8) * 45.0f, engine::Color::red, false);
            auto* collider = v->GetComponent<engine::BoxCollider>();
            collider->SetSize({1.2f, 1.5f, 2.4f});
            vehicles.push_back(collider);
        }
    }
    const Vector3 edges[4][2] = {{{0, 1, 20}, {28, 2, 1}},
                                 {{0, 1, -20}, {28, 2, 1}},
                                 {{14, 1, 0}, {1, 2, 40}},
                                 {{-14, 1, 0}, {1, 2, 40}}};
    for (const auto& e : edges) {
        engine::GameObject* edge = engine::GameObject::Create("Edge", board);
        edge->transform()->SetPosition(e[0]);
        edge->AddComponent<engine::BoxCollider>()->SetSize(e[1]);
    }
    return vehicles;
}

void Cast(const engine::BoxCollider* caster, int& hits) {
    const engine::OrientedBox box = caster->worldBox();
    engine::RaycastHit hit;
    if (engine::Physics::BoxCast(box.center, box.halfExtents, caster->transform()->forward(), hit,
                                 box.rotation, 100))
        ++hits;
    benchmark::DoNotOptimize(hit);
}

void BM_BoxCastComponents10000(benchmark::State& state) {
    engine::Application app;
    const auto vehicles = MakeColliderBoard();
    const bool moving = state.range(0) != 0;
    engine::Transform* mover = vehicles[40]->transform();
    const Vector3 home = mover->position();
    int hits = 0;
    const auto recomputedBefore = engine::PhysicsWorld::Current().recomputedCount();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            if (moving) mover->SetPosition(home + Vector3(0, 0, (i % 2) * 0.01f));
            Cast(vehicles[i % vehicles.size()], hits);
        }
    }
    state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::Current().colliderCount());
    state.counters["casts/s"] = benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["recomputed/cast"] =
        static_cast<double>(engine::PhysicsWorld::Current().recomputedCount() - recomputedBefore) /
        (10000.0 * state.iterations());
    state.counters["hit share"] = static_cast<double>(hits) / (10000.0 * state.iterations());
}
BENCHMARK(BM_BoxCastComponents10000)->Arg(0)->Arg(1)->ArgName("moving")->Unit(benchmark::kMillisecond);

void BM_WorldFrame60Vehicles150Figures(benchmark::State& state) {
    engine::Application app;
    engine::Screen::SetResolution(1080, 1920);
    engine::Display display;
    if (!display.Open({.headless = true, .width = 1080, .height = 1920})) {
        state.SkipWithError("no headless display");
        return;
    }
    const boardscene::Board board = boardscene::MakeBoard(60, 150);
    for (std::size_t i = 0; i < board.figures.size(); i += 4)
        board.figures[i]->GetComponent<engine::Animator>()->SetBool("Walk", true);
    app.Step();
    bench::FrameRatio ratio(state);
    ratio.Start();
    for (auto _ : state) {
        display.DrawFrame();
        app.Step();  // figures bob, so each frame is a little different
    }
    ratio.Finish();
    const engine::WorldFrameStats stats = engine::WorldRenderer::lastStats();
    state.counters["renderers"] = stats.renderers;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BM_WorldFrame60Vehicles150Figures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
