// Frame cost of the tween facility: 1,000 tweens running at once (endless yoyo moves of 1,000
// objects, each with its own ease), and 1,000 looping three-part sequences, on top of an
// otherwise empty frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {

using namespace engine;

const Ease kEases[] = {Ease::OutQuad, Ease::OutBack, Ease::InOutSine, Ease::OutElastic, Ease::Linear};

void BM_Frame1000Tweens(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 1000; ++i) {
        Transform* t = GameObject::Create("Mover " + std::to_string(i))->transform();
        DOMove(t, Vector3(static_cast<float>(i), 10, 0), 1.0f + 0.001f * i)
            .SetEase(kEases[i % 5])
            .SetLoops(-1, LoopType::Yoyo);
    }
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond);

void BM_Frame1000Sequences(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 1000; ++i) {
        Transform* t = GameObject::Create("Panel " + std::to_string(i))->transform();
        DOTween::Sequence()
            .Append(DOScale(t, 1.2f, 0.2f).SetEase(Ease::OutBack))
            .Join(DOLocalMoveY(t, 5, 0.2f))
            .AppendInterval(0.1f)
            .Append(DOScale(t, 1.0f, 0.2f))
            .SetLoops(-1, LoopType::Restart);
    }
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
