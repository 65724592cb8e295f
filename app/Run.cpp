#include "app/Run.h"

#include <cstdio>

#include "data/GameStartup.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StartupHooks.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr long kDefaultHeadlessFrames = 600;  // ten seconds of game time

}  // namespace

int RunGame(const AppOptions& options) {
    if (options.logFile && !engine::Log::SetFile(*options.logFile)) {
        std::fprintf(stderr, "kelvora: cannot open the log file '%s'\n", options.logFile->c_str());
        return 2;
    }
    if (options.clock) engine::Clock::SetFixed(*engine::DateTime::Parse(*options.clock));
    if (options.tzOffsetMinutes) engine::Clock::SetTimeZoneOffset(*options.tzOffsetMinutes);
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
    GameStartup::RegisterStartupHooks();
    engine::StartupHooks::RunBeforeFirstScene();
    engine::ApplicationOptions appOptions;
    appOptions.headless = true;  // the desktop window arrives with the renderer
    engine::Application app(appOptions);
    GameStartup::CreateManagers();
    long frames = options.frames.value_or(kDefaultHeadlessFrames);
    engine::Log::Info("kelvora: running " + std::to_string(frames) + " frames headless");
    for (long i = 0; i < frames && app.isPlaying(); ++i) app.Step();
    app.Quit();
    engine::Log::CloseFile();
    return 0;
}
