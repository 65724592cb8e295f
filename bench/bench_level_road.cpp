// The road of a level's end, headless, on the shipped gameplay world and dialog canvas: from the
// boarding step that decides the win to the first frame the win dialog takes a touch (its show
// animation over), and the whole switch from the dialog's Next to the next level's start. Each
// reports its game frames beside the machine's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "gameplay/CoreGameManager.h"
#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/WinGameDialogs.h"
#include "gameplay/WorldLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/input/Screen.h"
#include "platform/ui/Image.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/LoaderUtility.h"
#include "shell/LoadingManager.h"
#include "shell/SoundManager.h"
#include "widgets/WidgetsStartup.h"

namespace {

const std::filesystem::path kResources = std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";

std::string LevelOne() {
    std::ifstream in(kResources / "Levels" / "Level 1.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The world, the first scene's managers the level calls, the dialog canvas and the launcher.
struct Road {
    engine::Application app;
    CoreGameManager* core = nullptr;
    std::string level = LevelOne();
    int shows = 0;  // the win dialog's completed shows so far

    bool Build() {
        engine::Log::SetStderr(getenv("BENCH_LOG") != nullptr);
        engine::Screen::SetResolution(1080, 1920);
        GameplayAssets::SetRoot(kResources);
        engine::Assets::InstallSceneFileLoader();
        GameplayStartup::Register();
        WidgetsStartup::Install();  // the reward cells' types
        engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
        // The dialog canvas first: it carries the dialog manager the others reach for.
        auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
        engine::GameObject* dialogs = canvas ? canvas->Instantiate() : nullptr;
        if (!dialogs) return false;
        dialogs->SetName(canvas->root()->name());
        engine::DontDestroyOnLoad(dialogs);
        engine::GameObject* shell = engine::GameObject::Create("Shell");
        engine::DontDestroyOnLoad(shell);
        // Only what the dialog canvas does not carry already: a second instance destroys itself.
        if (!engine::SceneManager::FindFirstObjectOfType<LoaderUtility>())
            shell->AddComponent<LoaderUtility>();
        if (!engine::SceneManager::FindFirstObjectOfType<SoundManager>()) {
            auto* effects = engine::GameObject::Create("Effects", shell)->AddComponent<SoundBase>();
            shell->AddComponent<SoundManager>()->soundEffect = effects;
        }
        if (!engine::SceneManager::FindFirstObjectOfType<BlockerEveryThing>()) {
            engine::GameObject* blocker = engine::CreateUIObject("Blocker", shell);
            blocker->SetActive(false);
            shell->AddComponent<BlockerEveryThing>()->panel = blocker;
        }
        if (!engine::SceneManager::FindFirstObjectOfType<LoadingManager>()) {
            auto* cover = engine::CreateUIObject("Cover", shell)->AddComponent<engine::Image>();
            cover->gameObject()->SetActive(false);
            shell->AddComponent<LoadingManager>()->imgLoadingScene = cover;
        }
        GameplayStartup::CreateRoadManagers();
        if (!engine::SceneManager::LoadScene(GameplayStartup::kWorldScene, engine::LoadSceneMode::Additive))
            return false;
        for (int i = 0; i < 10 && !WorldLoader::IsInitialized; ++i) app.Step();
        core = engine::SceneManager::FindFirstObjectOfType<CoreGameManager>();
        return core != nullptr;
    }
    // Steps until the predicate holds; the frames it took (-1: not within the limit).
    template <class F>
    int StepUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            app.Step();
        }
        return -1;
    }
    bool Start() {
        bool started = false;
        CoreGameManager::OnStartGame.Add(engine::EventKey::Tag(&started), [&started] { started = true; });
        core->SetLevel(1, level, LevelType::NORMAL, LevelType::NORMAL);
        core->InitGame();
        const int frames = StepUntil([&] { return started; });
        CoreGameManager::OnStartGame.Remove(engine::EventKey::Tag(&started));
        return frames >= 0;
    }
    WinGameDialogs* Dialog() const {
        WinGameDialogs* dialog = nullptr;
        GameManager* manager = GameManager::Instance();
        return manager && manager->TryGetActiveDialog(dialog) ? dialog : nullptr;
    }
};

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_WinToInteractiveDialog(benchmark::State& state) {
    Road road;
    if (!road.Build()) return state.SkipWithError("the world or the dialog canvas cannot be built");
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!road.Start()) return state.SkipWithError("the level did not start");
        // A dialog is built once and kept, so its count of completed shows goes on from before.
        const int shownBefore = road.shows;
        state.ResumeTiming();
        road.core->OnEndGameAction(EndGameStatus::WIN);  // what the deciding boarding step calls
        WinGameDialogs* dialog = nullptr;
        const int taken = road.StepUntil([&] {
            dialog = road.Dialog();
            return dialog && dialog->completedShows() > shownBefore;
        });
        road.shows = dialog ? dialog->completedShows() : road.shows;
        if (taken < 0) return state.SkipWithError("the win dialog never stood");
        frames += taken;
        state.PauseTiming();
        dialog->OnCloseDialog();
        road.StepUntil([&] { return !road.Dialog(); });
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WinToInteractiveDialog)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WinNextToNextLevelStart(benchmark::State& state) {
    Road road;
    if (!road.Build()) return state.SkipWithError("the world or the dialog canvas cannot be built");
    double frames = 0;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!road.Start()) return state.SkipWithError("the level did not start");
        road.core->OnEndGameAction(EndGameStatus::WIN);
        WinGameDialogs* dialog = nullptr;
        const int shownBefore = road.shows;
        road.StepUntil([&] { return (dialog = road.Dialog()) && dialog->completedShows() > shownBefore; });
        if (!dialog) return state.SkipWithError("the win dialog never stood");
        road.shows = dialog->completedShows();
        bool started = false;
        CoreGameManager::OnStartGame.Add(engine::EventKey::Tag(&started), [&started] { started = true; });
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        dialog->ClickNext();
        const int taken = road.StepUntil([&] { return started; });
        ms += Ms(std::chrono::steady_clock::now() - begin);
        CoreGameManager::OnStartGame.Remove(engine::EventKey::Tag(&started));
        if (taken < 0) return state.SkipWithError("the next level did not start");
        frames += taken;
        state.PauseTiming();
        road.StepUntil([&] { return !road.Dialog(); });
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["game_s"] = frames / static_cast<double>(state.iterations()) / 60.0;
    state.counters["switch_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WinNextToNextLevelStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
