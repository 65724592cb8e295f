#include "app/Run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/FrameStats.h"
#include "app/GameStartup.h"
#include "app/scripting/EconomyScriptCommands.h"
#include "app/scripting/ScreenScriptCommands.h"
#include "app/scripting/ScriptRunner.h"
#include "app/scripting/ShopCommands.h"
#include "app/scripting/UiScriptCommands.h"
#include "app/scripting/WindowScriptCommands.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/audio/SdlAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StartupHooks.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/UiRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"

namespace {

constexpr long kDefaultHeadlessFrames = 600;  // ten seconds of game time
// --frame-stats: the first second (the start-up and the level coming in) is not counted.
constexpr double kFrameStatsWarmUpSeconds = 1.0;
constexpr double kFrameStatsSeconds = 10.0;

// The --screenshot files of a run: each taken at its frame, and the run fails when one could not
// be written or its frame never came (a run that stops early must not look like a good one).
class ScreenshotPlan {
public:
    explicit ScreenshotPlan(const AppOptions& options) : options_(options) {}

    void TakeDue(engine::Display& display, long frame) {
        lastFrame_ = frame;
        for (const auto& shot : options_.screenshots) {
            if (shot.frame != frame) continue;
            if (display.SaveScreenshot(shot.file)) continue;
            std::fprintf(stderr, "kelvora: could not write the screenshot '%s'\n", shot.file.c_str());
            failed_ = true;
        }
    }

    // 0 when every screenshot was written, 1 when the run failed one.
    int Result() const {
        int rc = failed_ ? 1 : 0;
        for (const auto& shot : options_.screenshots) {
            if (shot.frame <= lastFrame_) continue;
            std::fprintf(stderr, "kelvora: the run ended at frame %ld, before the screenshot '%s' at frame %ld\n",
                         lastFrame_, shot.file.c_str(), shot.frame);
            rc = 1;
        }
        return rc;
    }

private:
    const AppOptions& options_;
    long lastFrame_ = -1;
    bool failed_ = false;
};

int RunHeadless(const AppOptions& options, engine::Application& app, engine::Display* display, ScreenshotPlan& shots) {
    long frames = options.frames.value_or(options.script ? 0 : kDefaultHeadlessFrames);
    if (display) shots.TakeDue(*display, 0);
    for (long i = 1; i <= frames && app.isPlaying(); ++i) {
        app.Step();
        if (display) shots.TakeDue(*display, i);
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
int RunWindow(const AppOptions& options, engine::Application& app, engine::Display& display, ScreenshotPlan& shots) {
    using clock = std::chrono::steady_clock;
    const auto began = clock::now();
    auto lastStart = began;
    auto lastDue = began;
    FrameStats stats(display.renderPath());
    FramePacer pacer;
    std::optional<clock::time_point> due;  // the refresh the frame now starting was paced to
    double counted = 0;
    std::optional<double> cpuAtFirstCounted;
    for (long frame = 1; app.isPlaying(); ++frame) {
        if (options.frames && frame > *options.frames) break;
        const auto start = clock::now();
        const double interval = std::chrono::duration<double>(start - lastStart).count();
        lastStart = start;
        // A paced frame steps the game by whole refreshes, to the moment it is seen at: a late
        // wake-up then shows no jolt in the motion.
        const auto stepFrom = due.value_or(start);
        const double dt = std::chrono::duration<double>(stepFrom - lastDue).count();
        lastDue = stepFrom;
        const bool counting = options.frameStats && frame > 1 &&
                              std::chrono::duration<double>(start - began).count() > kFrameStatsWarmUpSeconds;
        if (counting) {
            if (counted >= kFrameStatsSeconds) break;
            if (!cpuAtFirstCounted) cpuAtFirstCounted = ProcessCpuSeconds();
            counted += interval;
        }
        display.PumpEvents();
        if (display.quitRequested()) break;
        app.Step(std::min(dt, 0.1));  // a long stall (a debugger, a drag) is not a jump in game time
        display.DrawFrame();
        shots.TakeDue(display, frame);
        const auto presented = clock::now();
        const int framesPerSecond = engine::Application::TargetFrameRate();
        // An unpaced loop is still counted against a 60 Hz display.
        const auto refresh = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(
            framesPerSecond > 0 ? 1.0 / framesPerSecond : FrameStats::kRefreshSeconds));
        const FramePacer::Next next = pacer.Presented(presented, refresh);
        if (counting) stats.Add(std::chrono::duration<double>(presented - start).count(), interval, next.missed);
        due.reset();
        if (framesPerSecond <= 0) continue;
        due = next.start;
        SleepUntil(next.start);
    }
    if (options.frameStats) {
        // From the start of the first counted interval to the end: the work of as many frames.
        if (cpuAtFirstCounted) stats.SetCpuSeconds(ProcessCpuSeconds() - *cpuAtFirstCounted);
        std::printf("%s\n", stats.Summary().c_str());
    }
    return 0;
}

// A window needs a window system; without one SDL can still come up on a console driver and run a
// game nobody sees until it is killed. The variables are the ones SDL itself looks at.
bool HasWindowSystem() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

void StartUpBeforeApplication() {
    RegisterGameStartupHooks();
    engine::StartupHooks::RunBeforeSplash();
}

void StartUpBeforeFirstScene() {
    engine::StartupHooks::RunBeforeFirstScene();
    engine::Screen::SetResolution(engine::Screen::referenceWidth, engine::Screen::referenceHeight);
}

void StartUpGame(const AppOptions& options) {
    InstallPlatformServices(options.headless);
    StartGame(options);
    engine::StartupHooks::RunAfterFirstScene();
}

namespace {

// One run of the game, from the options to its application's end (every object destroyed).
int RunOnce(const AppOptions& given) {
    AppOptions options = given;
    if (!options.headless && !HasWindowSystem()) {
        if (options.frameStats) {
            std::fprintf(stderr, "kelvora: --frame-stats times a window, and there is no display (DISPLAY is not set)\n");
            return 2;
        }
        std::fprintf(stderr, "kelvora: no display to open a window on (DISPLAY is not set): running headless\n");
        options.headless = true;
    }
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
    StartUpBeforeApplication();

    engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    engine::Application app(appOptions);
    StartUpBeforeFirstScene();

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

    // After the display (SDL takes the signals for itself when it starts): a SIGTERM or SIGINT
    // ends the run the way a quit does, with its focus-loss save.
    engine::Application::QuitOnSignals();
    // A window run driven by a script still hears its window: the close button quits.
    if (displayPtr && !options.headless && options.script)
        app.AddHook(engine::Phase::Input, [&display] {
            display.PumpEvents();
            if (display.quitRequested()) engine::Application::RequestQuit();
        });
    StartUpGame(options);

    int rc = 0;
    ScreenshotPlan shots(options);
    if (options.script) {
        RegisterUiScriptCommands();
        RegisterEconomyScriptCommands();
        RegisterShopCommands();
        RegisterScreenScriptCommands();
        RegisterWindowScriptCommands();
        ScriptContext ctx{app, displayPtr};
        rc = ScriptRunner::RunFile(*options.script, ctx);
        if (rc == 0 && options.frames) rc = RunHeadless(options, app, displayPtr, shots);
    } else if (options.headless) {
        rc = RunHeadless(options, app, displayPtr, shots);
    } else {
        rc = RunWindow(options, app, display, shots);
    }
    if (rc == 0) rc = shots.Result();
    app.Quit();
    // The device closes before the display takes SDL down with it.
    engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
    uiRenderer.reset();
    display.Close();
    return rc;
}

}  // namespace

int RunGame(const AppOptions& options) {
    const int rc = RunOnce(options);
    // Only once the application is gone: its objects' disable and destroy hooks may still reach
    // a seam, a service or a cache, and must find them whole.
    engine::FreshGame::Reset();
    engine::Log::CloseFile();
    return rc;
}
