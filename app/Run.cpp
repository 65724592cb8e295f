#include "app/Run.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <thread>

#include "app/EconomyScriptCommands.h"
#include "app/FrameStats.h"
#include "app/GameStartup.h"
#include "app/ScreenScriptCommands.h"
#include "app/ScriptRunner.h"
#include "app/ShopCommands.h"
#include "app/UiScriptCommands.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/audio/SdlAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StartupHooks.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/UiRenderer.h"
#include "platform/services/AdsService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/services/StoreService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"

namespace {

constexpr long kDefaultHeadlessFrames = 600;  // ten seconds of game time
// --frame-stats: the first second (the start-up and the level coming in) is not counted.
constexpr double kFrameStatsWarmUpSeconds = 1.0;
constexpr double kFrameStatsSeconds = 10.0;

void TakeDueScreenshots(const AppOptions& options, engine::Display& display, long frame) {
    for (const auto& shot : options.screenshots)
        if (shot.frame == frame) display.SaveScreenshot(shot.file);
}

int RunHeadless(const AppOptions& options, engine::Application& app, engine::Display* display) {
    long frames = options.frames.value_or(options.script ? 0 : kDefaultHeadlessFrames);
    if (display) TakeDueScreenshots(options, *display, 0);
    for (long i = 1; i <= frames && app.isPlaying(); ++i) {
        app.Step();
        if (display) TakeDueScreenshots(options, *display, i);
    }
    return 0;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The desktop loop: real time, paced to the application's target frame rate (read every frame,
// since the game asks for its rate once its managers are up), until the window closes or --frames
// (or, with --frame-stats, ten seconds of counted frames).
int RunWindow(const AppOptions& options, engine::Application& app, engine::Display& display) {
    using clock = std::chrono::steady_clock;
    const auto began = clock::now();
    auto last = began;
    FrameStats stats(display.renderPath());
    double counted = 0;
    std::optional<double> cpuAtFirstCounted;
    clock::duration lastWork{};
    for (long frame = 1; app.isPlaying(); ++frame) {
        if (options.frames && frame > *options.frames) break;
        auto start = clock::now();
        double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        if (options.frameStats &&
            std::chrono::duration<double>(start - began).count() > kFrameStatsWarmUpSeconds) {
            if (counted >= kFrameStatsSeconds) break;
            if (frame > 1) stats.Add(std::chrono::duration<double>(lastWork).count(), dt);
            if (!cpuAtFirstCounted) cpuAtFirstCounted = ProcessCpuSeconds();
            counted += dt;
        }
        display.PumpEvents();
        if (display.quitRequested()) break;
        app.Step(std::min(dt, 0.1));  // a long stall (a debugger, a drag) is not a jump in game time
        display.DrawFrame();
        TakeDueScreenshots(options, display, frame);
        lastWork = clock::now() - start;
        const int framesPerSecond = engine::Application::TargetFrameRate();
        if (framesPerSecond <= 0) continue;
        const auto frameBudget = std::chrono::microseconds(1'000'000 / framesPerSecond);
        if (lastWork < frameBudget) std::this_thread::sleep_for(frameBudget - lastWork);
    }
    if (options.frameStats) {
        // From the start of the first counted interval to the end: the work of as many frames.
        if (cpuAtFirstCounted) stats.SetCpuSeconds(ProcessCpuSeconds() - *cpuAtFirstCounted);
        std::printf("%s\n", stats.Summary().c_str());
    }
    return 0;
}

}  // namespace

int RunGame(const AppOptions& options) {
    if (options.logFile && !engine::Log::SetFile(*options.logFile)) {
        std::fprintf(stderr, "kelvora: cannot open the log file '%s'\n", options.logFile->c_str());
        return 2;
    }
    if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
    // Before anything of this run writes: the leftovers of runs killed during a save.
    engine::FileStorage().RemoveInterruptedWrites();
    if (options.clock) engine::Clock::SetFixed(*engine::DateTime::Parse(*options.clock));
    if (options.tzOffsetMinutes) engine::Clock::SetTimeZoneOffset(*options.tzOffsetMinutes);
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    RegisterGameStartupHooks();
    engine::StartupHooks::RunBeforeSplash();

    engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    engine::Application app(appOptions);
    engine::StartupHooks::RunBeforeFirstScene();
    engine::Screen::SetResolution(engine::Screen::referenceWidth, engine::Screen::referenceHeight);

    // Headless runs draw only when a screenshot or a script asks for one.
    engine::Display display;
    bool wantDisplay = !options.headless || !options.screenshots.empty() || options.script;
    if (wantDisplay && !display.Open({.headless = options.headless})) {
        std::fprintf(stderr, "kelvora: cannot open the display (try --headless)\n");
        return 2;
    }
    engine::Display* displayPtr = display.IsOpen() ? &display : nullptr;
    // The UI draws on the display and lays its text out with the display's fonts; a headless
    // run without a display keeps the deterministic metrics.
    std::optional<engine::UiRenderer> uiRenderer;
    if (displayPtr) uiRenderer.emplace(display);
    // The desktop plays through SDL2_mixer; headless runs (and a machine without sound) keep the
    // null mixer, whose voices last their clips' lengths.
    if (!options.headless) {
        if (auto mixer = engine::SdlAudioMixer::Open()) engine::AudioMixer::Install(std::move(mixer));
    }

    InstallPlatformServices(options.headless);
    StartGame(options);
    engine::StartupHooks::RunAfterFirstScene();

    int rc = 0;
    if (options.script) {
        RegisterUiScriptCommands();
        RegisterEconomyScriptCommands();
        RegisterShopCommands();
        RegisterScreenScriptCommands();
        ScriptContext ctx{app, displayPtr};
        rc = ScriptRunner::RunFile(*options.script, ctx);
        if (rc == 0 && options.frames) rc = RunHeadless(options, app, displayPtr);
    } else if (options.headless) {
        rc = RunHeadless(options, app, displayPtr);
    } else {
        rc = RunWindow(options, app, display);
    }
    app.Quit();
    engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
    engine::AdsService::Install(nullptr);
    engine::MediationSdk::Install(nullptr);
    engine::MobileAdsSdk::Install(nullptr);
    engine::ConsentForm::Install(nullptr);
    engine::StoreService::Install(nullptr);
    uiRenderer.reset();
    display.Close();
    engine::Log::CloseFile();
    return rc;
}
