// Box casts as the vehicles' look-ahead does them: a board of 100 colliders (vehicles in a grid,
// some turned, and the four board edges) and 10,000 casts, each from one vehicle's own box along
// its forward direction, so every cast also passes over the caster's own collider.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/physics/PhysicsQueryWorld.h"

namespace {

using engine::OrientedBox;
using engine::Quaternion;
using engine::Vector3;

struct Board {
    engine::PhysicsQueryWorld world;
    std::vector<OrientedBox> vehicles;
};

Board MakeBoard() {
    Board board;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> heading(0, 7);
    const int bus = engine::LayerMask::NameToLayer("BusObject");
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 8; ++col) {
            OrientedBox box;
            box.center = {col * 3.0f - 10.5f, 0.75f, row * 3.0f - 16.5f};
            box.halfExtents = {0.6f, 0.75f, 1.2f};
            box.rotation = Quaternion::Euler(0, heading(rng) * 45.0f, 0);
            board.world.Add(box, bus);
            board.vehicles.push_back(box);
        }
    }
    const Vector3 edges[4][2] = {{{0, 1, 20}, {14, 1, 0.5f}},
                                 {{0, 1, -20}, {14, 1, 0.5f}},
                                 {{14, 1, 0}, {0.5f, 1, 20}},
                                 {{-14, 1, 0}, {0.5f, 1, 20}}};
    for (const auto& e : edges) {
        OrientedBox box;
        box.center = e[0];
        box.halfExtents = e[1];
        board.world.Add(box, 0);
    }
    return board;
}

void BM_BoxCast10000Against100(benchmark::State& state) {
    const Board board = MakeBoard();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            const OrientedBox& caster = board.vehicles[i % board.vehicles.size()];
            const auto hit = board.world.BoxCast(caster, caster.rotation * Vector3::forward, 100);
            hits += hit ? 1 : 0;
            benchmark::DoNotOptimize(hit);
        }
    }
    state.counters["colliders"] = static_cast<double>(board.world.size());
    state.counters["casts/s"] = benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["hit share"] = static_cast<double>(hits) / (10000.0 * state.iterations());
}
BENCHMARK(BM_BoxCast10000Against100)->Unit(benchmark::kMillisecond);

}  // namespace
