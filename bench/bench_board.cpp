// The puzzle board on the shipped gameplay world: laying out the largest shipped level (its text
// read into the board model, the slots laid out, every vehicle and garage made from its template
// and the camera fitted), and one frame of that board with every vehicle driving, without and
// with drawing it headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gameplay/BusManager.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/WorldLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Display.h"

#include "bench/MemoryLimit.h"

namespace {

struct World {
    engine::Application app;
    engine::LogCapture quiet;  // the lookups log as they go; the figures matter here
    BusManager* buses = nullptr;
    ParkingLotManager* slots = nullptr;
    std::string text;
    int level = 0;

    World() {
        GameplayAssets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::Assets::InstallSceneFileLoader();
        GameplayStartup::Register();
        engine::SceneManager::LoadScene(GameplayStartup::kWorldScene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !WorldLoader::IsInitialized; ++i) app.Step();
        buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
        slots = engine::SceneManager::FindFirstObjectOfType<ParkingLotManager>();
        const auto catalogue = GameLevelConfigs::Instance();
        for (const GameLevelConfig& entry : catalogue ? catalogue->levels : std::vector<GameLevelConfig>{}) {
            std::string candidate = catalogue->LoadLevelJsonContentLocal(&entry);
            if (candidate.size() > text.size()) text = std::move(candidate), level = entry.level;
        }
    }
    ~World() { engine::SceneManager::SetSceneFileLoader(nullptr); }

    bool LayOut() {
        buses->Clear();
        slots->Clear();
        auto model = GameplayLevelConfigs::FromText(text);
        if (!model) return false;
        slots->OnLoadLevel(&*model, LevelType::NORMAL);
        buses->OnLoadLevel(*model, LevelType::NORMAL, false);
        return true;
    }

    // Every vehicle to and fro across its row for about two hours of game time, so none arrives
    // while measured.
    void DriveEverything() {
        for (const auto& bus : buses->BusObjects) {
            const engine::Vector3 start = bus->transform()->position();
            std::vector<engine::Vector3> path{start};
            for (int i = 1; i <= 20000; ++i)
                path.push_back(start + engine::Vector3(i % 2 ? 8.0f : -8.0f, 0, 0));
            bus->MovePath(path);
        }
    }
};

void BM_LayOutLargestShippedLevel(benchmark::State& state) {
    World world;
    if (!world.buses || world.text.empty()) return state.SkipWithError("no gameplay world or shipped level");
    for (auto _ : state) {
        if (!world.LayOut()) return state.SkipWithError("the level does not read");
        state.PauseTiming();
        world.app.Step();  // the board cleared before goes at the end of a frame
        state.ResumeTiming();
    }
    state.SetLabel("level " + std::to_string(world.level) + ", " +
                   std::to_string(world.buses->BusObjects.size()) + " vehicles");
}
BENCHMARK(BM_LayOutLargestShippedLevel)->Unit(benchmark::kMicrosecond);

void FrameWithEveryVehicleDriving(benchmark::State& state, bool draw) {
    World world;
    if (!world.buses || !world.LayOut()) return state.SkipWithError("no gameplay world or shipped level");
    engine::Display display;
    if (draw && !display.Open({.headless = true})) return state.SkipWithError("no headless display");
    world.app.Step();
    world.DriveEverything();
    world.app.Step();
    bench::FrameRatio ratio(state);
    ratio.Start();
    for (auto _ : state) {
        world.app.Step();
        if (draw) display.DrawFrame();
    }
    if (draw) ratio.Finish();
    int moving = 0;
    for (const auto& bus : world.buses->BusObjects)
        moving += bus->BusStates == BusObject::BusState::Moving ? 1 : 0;
    state.SetLabel(std::to_string(moving) + " vehicles driving");
}

void BM_FrameWithEveryVehicleDriving(benchmark::State& state) {
    FrameWithEveryVehicleDriving(state, false);
}
BENCHMARK(BM_FrameWithEveryVehicleDriving)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrameWithEveryVehicleDriving(benchmark::State& state) {
    FrameWithEveryVehicleDriving(state, true);
}
BENCHMARK(BM_DrawnFrameWithEveryVehicleDriving)->Unit(benchmark::kMicrosecond);

// The floor the drawn frame is measured against: a full-screen clear and its copy to the output.
void BM_MemoryLimitClearAndCopy(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, bench::kFrameWidth, bench::kFrameHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, bench::kFrameWidth, bench::kFrameHeight, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (frame && output) {
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        Uint32 color = 0xff203040u;
        for (auto _ : state) {
            if (!bench::ClearAndCopyOnce(frame, output, ++color)) state.SkipWithError(SDL_GetError());
            benchmark::DoNotOptimize(output->pixels);
        }
    } else {
        state.SkipWithError("no surfaces");
    }
    SDL_FreeSurface(frame);
    SDL_FreeSurface(output);
}
BENCHMARK(BM_MemoryLimitClearAndCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
