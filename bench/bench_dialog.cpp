// Opening and closing a dialog 1,000 times: the game's InfoDialogs on the game's dialog canvas.
// The first runs each 0.2 s show and hide out frame by frame (24 headless frames a cycle, the
// UI's layout included); the second sets the animations to no time, so each cycle is the
// framework's own bookkeeping plus the two frames that end the show and the hide.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/InfoDialogs.h"
#include "shell/LoaderUtility.h"

namespace {

constexpr int kCycles = 1000;

// The dialog canvas and one built InfoDialogs; none when the resources are missing.
InfoDialogs* Prepare(benchmark::State& state) {
    engine::GameObject::Create("LoaderUtility")->AddComponent<LoaderUtility>();
    auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
    if (!canvas || !canvas->Instantiate()) {
        state.SkipWithError("no dialog canvas in the resources");
        return nullptr;
    }
    auto* info = GameManager::Instance()->GetDialogImadiate<InfoDialogs>(InfoDialogs::kPath);
    if (!info) state.SkipWithError("no InfoDialogs template in the resources");
    return info;
}

void RunCycles(benchmark::State& state, engine::Application& app, InfoDialogs* info, int framesEachWay) {
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            if (!InfoDialogs::ShowDialog("Title", "Text")) {
                state.SkipWithError("the dialog did not open: its hide had not ended");
                return;
            }
            app.StepFrames(framesEachWay);
            info->OnCloseDialog();
            app.StepFrames(framesEachWay);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void BM_OpenClose1000DialogsAnimated(benchmark::State& state) {
    engine::Application app;
    InfoDialogs* info = Prepare(state);
    if (!info) return;
    RunCycles(state, app, info, 12);
}
BENCHMARK(BM_OpenClose1000DialogsAnimated)->Unit(benchmark::kMillisecond);

void BM_OpenClose1000DialogsInstantAnimations(benchmark::State& state) {
    engine::Application app;
    InfoDialogs* info = Prepare(state);
    if (!info) return;
    info->transitionTime = 0;
    RunCycles(state, app, info, 1);
}
BENCHMARK(BM_OpenClose1000DialogsInstantAnimations)->Unit(benchmark::kMillisecond);

}  // namespace
