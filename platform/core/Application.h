#pragma once
// The running application: owns the frame loop, time, the behaviour lists, the routine
// scheduler and the phase hooks other engine facilities (input, tweens, layout, render) attach
// to. One exists at a time; tests create one per case.
//
// One frame, in this order (Step):
//   1. time step            (delta, scaled delta, frame count, clock advance hooks)
//   2. input poll           (Phase::Input hooks)
//   3. main-thread queue    (work posted by other threads), then pending scene loads
//   4. fixed-step updates   (every 0.02 s of scaled time: Phase::FixedUpdate hooks, FixedUpdate)
//   5. start, then update   (Start of new behaviours, Update, then Phase::Update hooks)
//   6. routines             (those waiting for the next frame, seconds, a predicate, a routine,
//                            an operation; in start order), then Phase::Routines hooks (tasks)
//   7. tweens               (Phase::Tweens hooks)
//   8. late update          (LateUpdate, then Phase::LateUpdate hooks)
//   9. layout and render    (Phase::Layout hooks, then Phase::Render hooks)
//  10. end of frame         (routines waiting for the end of the frame, Phase::EndOfFrame hooks)
//  11. deferred destroys
// Inside a phase, the engine's own hooks run in the slot order written below (HookSlot), then
// the hooks added with AddHook, in the order they were added.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class Behaviour;
class Component;

enum class Phase {
    TimeStep,
    Input,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Layout,
    Render,
    EndOfFrame
};

// The per-application hooks of engine facilities, one slot each. A slot belongs to one phase;
// inside a phase the slots run in the order of this table, whichever facility was used first.
enum class HookSlot {
    AudioClock,
    InputPoll,
    UIEvents,
    ServiceAnswers,
    Tasks,
    Tweens,
    UILayout,
    WorldDisplay,
    TasksEndOfFrame
};
struct HookSlotPlace {
    HookSlot slot;
    Phase phase;
};
inline constexpr HookSlotPlace kHookSlots[] = {
    {HookSlot::AudioClock, Phase::TimeStep},         // the mixer follows unscaled time
    {HookSlot::InputPoll, Phase::Input},             // this frame's touches, mouse and keys
    {HookSlot::UIEvents, Phase::Input},              // pointer routing, which reads this frame's input
    {HookSlot::ServiceAnswers, Phase::Update},       // stand-in platform services answer
    {HookSlot::Tasks, Phase::Routines},              // awaited steps waiting on frames, times, predicates
    {HookSlot::Tweens, Phase::Tweens},               // tweens advance
    {HookSlot::UILayout, Phase::Layout},             // canvases, layout groups and graphics
    {HookSlot::WorldDisplay, Phase::Render},         // the world layer on the current display
    {HookSlot::TasksEndOfFrame, Phase::EndOfFrame},  // awaited steps waiting for the end of the frame
};
inline constexpr std::size_t kHookSlotCount = std::size(kHookSlots);
constexpr bool HookSlotsInFrameOrder() {
    for (std::size_t i = 0; i < kHookSlotCount; ++i) {
        if (kHookSlots[i].slot != static_cast<HookSlot>(i)) return false;
        if (i > 0 && kHookSlots[i].phase < kHookSlots[i - 1].phase) return false;
    }
    return true;
}
static_assert(HookSlotsInFrameOrder(), "one row per slot, in enum order, following the frame");

struct ApplicationOptions {
    bool headless = true;
    double frameDelta = 1.0 / 60.0;  // the fixed delta of headless frames
    double fixedDelta = 0.02;
    int targetFrameRate = 60;
};

struct RoutineRoot {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine routine;
    Routine::Handle leaf;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();
    // Counts applications created in this process; lets per-type state tell runs apart.
    uint64_t serial() const { return serial_; }

    const ApplicationOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    // One frame with the headless delta, or with a measured one (the window's loop).
    void Step();
    void Step(double unscaledDelta);
    void StepFrames(int frames);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    void SetFrameDelta(double seconds) { options_.frameDelta = seconds; }
    // The one frame-rate setting: the window's loop paces itself to it (0 or less: no pacing);
    // headless frames keep their fixed delta and never wait. Seeded from the options; game code
    // asks for a rate here. Without a running application it reads the options' default.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Phase hooks run in the order they were added, after the phase's slots; the id removes one.
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);
    // For engine facilities that keep state per application: puts `run` in `slot` of the running
    // application unless the slot is filled, and runs `onGone` when that application is torn
    // down. True when this call filled it, so the caller starts its state afresh; false when it
    // was filled already or none runs.
    static bool Install(HookSlot slot, std::function<void()> run, std::function<void()> onGone = {});

    // Platform signals, delivered to every active and enabled behaviour and to the events.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // Ends the run: focus loss first (a phone takes focus away before it lets an app go, and the
    // save is written on focus loss), then the quit hooks. Every way out of the game comes here.
    void Quit();
    // Asks the running application to quit at the start of its next frame. Safe to call from a
    // signal handler or another thread.
    static void RequestQuit();
    static bool QuitRequested();
    // SIGTERM and SIGINT ask for a quit (RequestQuit), as a phone's system asks an app to go.
    static void QuitOnSignals();
    bool isPlaying() const { return playing_; }
    bool isQuitting() const { return quitting_; }
    bool isFocused() const { return focused_; }

    static Event<bool> focusChanged;
    static Event<bool> pauseChanged;
    static Event<> quitting;

    Phase currentPhase() const { return phase_; }
    int64_t frameCount() const { return frame_; }

    // Time, in integer nanoseconds so that waits land on exact frames.
    int64_t timeNs() const { return timeNs_; }
    int64_t unscaledTimeNs() const { return unscaledNs_; }
    int64_t realtimeNs() const { return realtimeNs_; }
    double deltaTime() const { return inFixed_ ? options_.fixedDelta : delta_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double fixedDeltaTime() const { return options_.fixedDelta; }

    // Behaviours and routines (used by Component/Behaviour; not game code).
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    Coroutine StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(Coroutine handle);
    void StopRoutinesOf(const Behaviour* owner);
    bool IsRoutineRunning(Coroutine handle) const;
    std::size_t RoutineCount() const;

    // Whether a wait set by a routine or a task is over (end of frame: the end-of-frame phase).
    bool IsWaitReady(const WaitState& wait, bool endOfFrame) const;
    // Runs first when the application is torn down (engine facilities release what they hold).
    void AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

    void QueueDestroy(Object* object);
    void RunDeferredDestroys();

private:
    void RunHooks(Phase phase);
    void ResumeRoutines(bool endOfFrame);
    void FinishRoot(RoutineRoot& root);
    template <class F>
    void ForEachActiveBehaviour(F&& f);

    ApplicationOptions options_;
    uint64_t serial_ = 0;
    bool playing_ = true;
    bool quitting_ = false;
    bool focused_ = true;
    bool inFixed_ = false;
    Phase phase_ = Phase::TimeStep;

    int64_t frame_ = 0;
    int64_t timeNs_ = 0, unscaledNs_ = 0, realtimeNs_ = 0;
    int64_t fixedAccumNs_ = 0;
    double scaledCarryNs_ = 0;  // below a nanosecond, carried to the next frame's scaled step
    double delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1.0;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    std::vector<std::function<void()>> shutdownHooks_;
    struct SlotHook {
        bool filled = false;
        std::function<void()> run, onGone;
    };
    std::array<SlotHook, kHookSlotCount> slots_;
    int nextHookId_ = 1;

    std::vector<Behaviour*> behaviours_;
    bool behavioursDirty_ = false;
    std::vector<Ref<Behaviour>> startQueue_;

    std::vector<std::unique_ptr<RoutineRoot>> roots_;
    uint64_t nextRoutineId_ = 1;
    RoutineRoot* runningRoot_ = nullptr;

    std::vector<std::pair<Object*, std::pair<uint32_t, uint32_t>>> destroyQueue_;
};

// Engine time, as game code reads it (the running application's).
class Time {
public:
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static double fixedDeltaTime();
    static double timeScale();
    static void SetTimeScale(double scale);
};

}  // namespace engine
