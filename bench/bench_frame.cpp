// Frame cost of the engine core: an otherwise empty frame with 1,000 objects, each carrying a
// behaviour with an update, one with a late update, and one whose routine waits a frame.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace {

struct Updater : engine::Behaviour {
    int n = 0;
    void Update() override { ++n; }
};
struct LateUpdater : engine::Behaviour {
    int n = 0;
    void LateUpdate() override { ++n; }
};
struct Waiter : engine::Behaviour {
    int n = 0;
    void Start() override { StartCoroutine(Loop()); }
    engine::Routine Loop() {
        for (;;) {
            ++n;
            co_await engine::WaitForNextFrame();
        }
    }
};

void BM_EmptyFrame1000Objects(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("Object " + std::to_string(i));
        go->AddComponent<Updater>();
        go->AddComponent<LateUpdater>();
        go->AddComponent<Waiter>();
    }
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
