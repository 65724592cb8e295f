/*
 * Drives the game frame by frame on one thread and keeps the lists that each frame walks: hooks,
 * behaviours, routines and pending destroys. Callbacks may change those lists while they are being
 * walked, so passes go by index up to a count taken at the start, removals only blank or mark an
 * entry, and Step compacts the lists at its end. Time is accumulated as integer nanoseconds, which
 * routine waits are compared against. The static functions, and the Time class, reach the running
 * instance through g_current.
 */
#include "platform/core/Application.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/threads/MainThreadQueue.h"

namespace engine {
namespace {

Application* g_current = nullptr;
uint64_t g_serial = 0;

// Rounds to the nearest nanosecond: 1/60 s becomes 16666667.
int64_t ToNs(double seconds) {
    return std::llround(seconds * 1e9);
}

}  // namespace

// These events are shared by the whole process. The constructor and destructor leave their
// subscribers in place.
Event<bool> Application::focusChanged;
Event<bool> Application::pauseChanged;
Event<> Application::quitting;

// The newest instance becomes the current one even when the error is logged. The first serial is
// 1.
Application::Application(ApplicationOptions options) : options_(options), serial_(++g_serial) {
    if (g_current) Log::Error("A second Application was created while one is running.");
    g_current = this;
    MainThreadQueue::Main().BindToCurrentThread();
    SceneManager::Reset();
    SceneManager::GetActiveScene();
}

Application::~Application() {
    // Set before any callback runs, so teardown code sees isQuitting() true and isPlaying() false.
    quitting_ = true;
    playing_ = false;
    for (auto& slot : slots_)
        if (slot.onGone) slot.onGone();
    for (auto& hook : shutdownHooks_) hook();
    // g_current still points here during teardown, so code run by the scene reset can reach the
    // application.
    SceneManager::Reset();
    // The frames are destroyed while their records are still listed, so a local's destructor that
    // looks up a routine walks an intact vector.
    for (auto& r : roots_)
        if (r) r->routine = Routine();
    roots_.clear();
    RunDeferredDestroys();
    // Left alone if a later application has taken over.
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (g_current) g_current->options_.targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
    return g_current ? g_current->options_.targetFrameRate : ApplicationOptions{}.targetFrameRate;
}

int Application::AddHook(Phase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

bool Application::Install(HookSlot slot, std::function<void()> run, std::function<void()> onGone) {
    Application* app = g_current;
    if (!app) return false;
    SlotHook& s = app->slots_[static_cast<std::size_t>(slot)];
    // The first caller keeps the slot for the application's whole life, as nothing here sets
    // filled back to false.
    if (s.filled) return false;
    s.filled = true;
    s.run = std::move(run);
    s.onGone = std::move(onGone);
    return true;
}

// Only empties the entry. Erasing it here would shift the indices RunHooks may be walking; Step
// erases it at the end of the frame.
void Application::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

// An exception derived from std::exception is logged per hook, so the hooks after it still run.
void Application::RunHooks(Phase phase) {
    phase_ = phase;
    auto call = [](std::function<void()> fn) {  // a copy: a hook may add or remove hooks
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    };
    // A slot filled while its phase runs still runs this frame if it comes later in the table.
    for (std::size_t i = 0; i < kHookSlotCount; ++i)
        if (kHookSlots[i].phase == phase && slots_[i].run) call(slots_[i].run);
    // A hook added during this pass lies beyond n and first runs the next time the phase does.
    std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) call(hooks_[i].fn);
}

template <class F>
void Application::ForEachActiveBehaviour(F&& f) {
    // Behaviours registered during the pass are left for the next one. Unregistered ones leave a
    // null slot, so no neighbour is skipped.
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Start has to come first: a behaviour still in the start queue gets no update of any
        // sort.
        if (!b || !b->enableNotified_ || !b->started_) continue;
        try {
            f(b);
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

void Application::Step() {
    Step(options_.frameDelta);
}

void Application::Step(double unscaledDelta) {
    // Quit clears playing_, so a requested quit ends here, before the frame count or the time
    // moves.
    if (QuitRequested()) Quit();
    if (!playing_) return;
    // 1. time step
    phase_ = Phase::TimeStep;
    ++frame_;
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    // Whole nanoseconds per frame with the rounding carried over: rounding each scaled frame on
    // its own loses a third of a nanosecond a frame at 0.5, so a 1 s wait took 121 frames.
    const double exactScaledNs = delta_ * 1e9 + scaledCarryNs_;
    const int64_t scaledNs = std::llround(exactScaledNs);
    // At 1/60 s and scale 0.5 a frame is 8333333.33 ns. Three frames add 8333333, 8333334 and
    // 8333333, exactly 25000000 in total.
    scaledCarryNs_ = exactScaledNs - static_cast<double>(scaledNs);
    int64_t unscaledNs = ToNs(unscaledDelta);
    timeNs_ += scaledNs;
    unscaledNs_ += unscaledNs;
    // Realtime follows the deltas passed to Step, not a wall clock, and ignores the time scale.
    realtimeNs_ += unscaledNs;
    Clock::Advance(unscaledDelta);  // a fixed clock moves with the frames; the system clock ignores it
    RunHooks(Phase::TimeStep);

    // 2. input poll
    RunHooks(Phase::Input);

    // 3. work from other threads, then scene loads
    MainThreadQueue::Main().Drain();
    SceneManager::UpdatePendingLoads();

    // 4. fixed-step updates
    fixedAccumNs_ += scaledNs;
    int64_t fixedNs = ToNs(options_.fixedDelta);
    // Runs every step owed and keeps the remainder. With a 20 ms step, a 50 ms frame runs two and
    // leaves 10 ms for the next frame. A fixed delta of zero or less runs none, which also keeps
    // the loop from spinning forever.
    while (fixedNs > 0 && fixedAccumNs_ >= fixedNs) {
        fixedAccumNs_ -= fixedNs;
        // While set, deltaTime() returns the fixed delta instead of the frame's.
        inFixed_ = true;
        RunHooks(Phase::FixedUpdate);
        ForEachActiveBehaviour([](Behaviour* b) { b->FixedUpdate(); });
        inFixed_ = false;
    }

    // 5. start, then update
    phase_ = Phase::Update;
    // Taking the queue out first means a behaviour queued from inside a Start lands in the fresh
    // queue and starts next frame.
    auto starting = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : starting) {
        Behaviour* b = ref.Get();
        if (!b || b->started_) continue;
        if (!b->enableNotified_) {
            startQueue_.push_back(ref);  // starts once it is enabled again
            continue;
        }
        // Set before the call, so a Start that throws is not retried and the behaviour still
        // receives Update this frame.
        b->started_ = true;
        try {
            b->Start();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
    ForEachActiveBehaviour([](Behaviour* b) { b->Update(); });
    RunHooks(Phase::Update);

    // 6. routines
    phase_ = Phase::Routines;
    // Runs after Update, so a routine started there has already run to its first wait, and a
    // next-frame wait set there holds until the following frame.
    ResumeRoutines(false);
    RunHooks(Phase::Routines);

    // 7. tweens
    RunHooks(Phase::Tweens);

    // 8. late update
    phase_ = Phase::LateUpdate;
    ForEachActiveBehaviour([](Behaviour* b) { b->LateUpdate(); });
    RunHooks(Phase::LateUpdate);

    // 9. layout and render
    RunHooks(Phase::Layout);
    RunHooks(Phase::Render);

    // 10. end of frame
    phase_ = Phase::EndOfFrame;
    ResumeRoutines(true);
    RunHooks(Phase::EndOfFrame);

    // 11. deferred destroys, and housekeeping
    RunDeferredDestroys();
    // No pass is walking the list now, so the gaps can go. Indices must be rewritten because
    // UnregisterBehaviour finds its slot by them: in [A, null, B], B moves from 2 to 1.
    if (behavioursDirty_) {
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->updateIndex_ = static_cast<int>(i);
        behavioursDirty_ = false;
    }
    std::erase_if(roots_,
                  [](const std::unique_ptr<RoutineRoot>& r) { return !r || (r->done && !r->running); });
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Application::StepFrames(int frames) {
    for (int i = 0; i < frames && playing_; ++i) Step();
}

// Counts unscaled time, so a time scale of 0 doesn't hold it up. At 1/60 s a frame, 0.1 s takes
// six frames. Stops early if the application quits.
void Application::StepSeconds(double seconds) {
    int64_t target = unscaledNs_ + ToNs(seconds);
    while (playing_ && unscaledNs_ < target) Step();
}

// ---------------------------------------------------------------- platform signals

void Application::SetFocus(bool hasFocus) {
    focused_ = hasFocus;
    // Handlers may destroy or unregister behaviours, so references are gathered first and resolved
    // again before each call. Unlike updates, this also reaches enabled behaviours whose Start has
    // not run.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : behaviours_)
        if (b && b->enableNotified_) targets.emplace_back(b);
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) b->OnApplicationFocus(hasFocus);
    focusChanged.Invoke(hasFocus);
}

void Application::SetPause(bool paused) {
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : behaviours_)
        if (b && b->enableNotified_) targets.emplace_back(b);
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) b->OnApplicationPause(paused);
    pauseChanged.Invoke(paused);
}

namespace {

// One flag for the process, not per application: a request stays set until some Quit clears it.
std::atomic<bool> quitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "asked from a signal handler");

// A signal handler may do very little, so this just stores to a lock-free atomic. The real work
// waits for the next Step on the main thread.
extern "C" void AskToQuit(int) {
    quitAsked.store(true);
}

}  // namespace

void Application::RequestQuit() {
    quitAsked.store(true);
}

bool Application::QuitRequested() {
    return quitAsked.load();
}

// Replaces whatever handlers the process had for the two signals and does not keep the old ones.
// No SA_RESTART is set, so a blocking system call may return EINTR.
void Application::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = AskToQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void Application::Quit() {
    if (quitting_) return;
    quitAsked.store(false);
    // Skipped if focus was already lost, so handlers don't get the loss twice. They run while
    // isQuitting() is still false.
    if (focused_) SetFocus(false);
    quitting_ = true;
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : behaviours_)
        if (b && b->enableNotified_) targets.emplace_back(b);
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) b->OnApplicationQuit();
    quitting.Invoke();
    // Cleared last: quit handlers still see isPlaying() true.
    playing_ = false;
}

// ---------------------------------------------------------------- behaviours

void Application::RegisterBehaviour(Behaviour* b) {
    if (b->updateIndex_ >= 0) return;
    b->updateIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
}

// Blanks the slot instead of erasing it, since a pass may be walking the list. The slot is checked
// to hold b before it is touched.
void Application::UnregisterBehaviour(Behaviour* b) {
    int i = b->updateIndex_;
    if (i >= 0 && i < static_cast<int>(behaviours_.size()) && behaviours_[i] == b) {
        behaviours_[i] = nullptr;
        behavioursDirty_ = true;
    }
    b->updateIndex_ = -1;
}

void Application::QueueStart(Behaviour* b) {
    // Nothing here resets the flag, so a behaviour is queued once; Step itself puts back one that
    // is disabled when its turn comes.
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void Application::QueueDestroy(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (g->destroyQueued_) return;
        g->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    // Slot and generation are stored beside the pointer so that liveness can be tested later
    // without touching an object that may be gone.
    destroyQueue_.push_back({object, {object->HandleSlot(), object->HandleGeneration()}});
}

void Application::RunDeferredDestroys() {
    // Destroying an object can queue more. Those land in a new batch and go in the same call. An
    // entry already destroyed by an earlier one, or queued twice, fails the IsAlive test.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [obj, handle] : batch)
            if (Object::IsAlive(handle.first, handle.second)) DestroyImmediate(obj);
    }
}

// ---------------------------------------------------------------- routines

Coroutine Application::StartRoutine(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto root = std::make_unique<RoutineRoot>();
    root->id = nextRoutineId_++;
    root->owner = Ref<Behaviour>(owner);
    root->routine = std::move(routine);
    root->leaf = root->routine.GetHandle();
    root->leaf.promise().root = root.get();
    // The record is owned through a unique_ptr, so raw stays good even if the routine starts
    // others and roots_ reallocates.
    RoutineRoot* raw = root.get();
    roots_.push_back(std::move(root));
    Coroutine handle{raw->id};

    // Saved and restored because a routine may start another one while it runs.
    RoutineRoot* previous = runningRoot_;
    runningRoot_ = raw;
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    runningRoot_ = previous;
    // Covers a routine that ended during this first run, and one that was asked to stop while
    // running.
    if (raw->done || raw->stopRequested) FinishRoot(*raw);
    return handle;
}

void Application::FinishRoot(RoutineRoot& root) {
    // A coroutine frame can't be destroyed while it executes. The stop is noted, and whoever
    // resumed it calls FinishRoot again once it suspends.
    if (root.running) {
        root.stopRequested = true;
        return;
    }
    // Marked before the frames go, so a destructor that stops the same routine finds it done. The
    // record itself stays until the end of Step.
    root.done = true;
    root.routine = Routine();  // destroys the frames, nested ones included
    root.leaf = {};
}

void Application::StopRoutine(Coroutine handle) {
    if (!handle) return;
    for (auto& r : roots_)
        if (r && r->id == handle.id && !r->done) FinishRoot(*r);
}

void Application::StopRoutinesOf(const Behaviour* owner) {
    for (auto& r : roots_)
        if (r && !r->done && r->owner.Identity() == owner) FinishRoot(*r);
}

// An unknown id counts as not running, because finished records are erased. One asked to stop from
// within counts as running until it suspends.
bool Application::IsRoutineRunning(Coroutine handle) const {
    for (auto& r : roots_)
        if (r && r->id == handle.id) return !r->done;
    return false;
}

std::size_t Application::RoutineCount() const {
    std::size_t n = 0;
    for (auto& r : roots_)
        if (r && !r->done) ++n;
    return n;
}

bool Application::IsWaitReady(const WaitState& w, bool endOfFrame) const {
    // Set during frame 10's Update, this wait ends at the close of frame 10; set during that
    // frame's own end-of-frame pass, it ends at the close of frame 11. Without the flag, the
    // second case could be ready again in the frame that set it.
    if (w.kind == WaitKind::EndOfFrame) return endOfFrame && (frame_ > w.frame || !w.setAtEndOfFrame);
    // Every other kind lasts at least until the next frame, even a wait of zero seconds.
    if (endOfFrame || frame_ <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        // Measured in scaled time, so it stands still at time scale 0, while SecondsRealtime goes
        // on.
        case WaitKind::Seconds:
            return timeNs_ >= w.targetNs;
        case WaitKind::SecondsRealtime:
            return realtimeNs_ >= w.targetNs;
        // With no predicate, Until never ends and While ends at its first check.
        case WaitKind::Until:
            return w.predicate && w.predicate();
        case WaitKind::While:
            return !w.predicate || !w.predicate();
        case WaitKind::Routine:
            return !IsRoutineRunning(Coroutine{w.routineId});
        case WaitKind::Async:
            return !w.operation || w.operation->isDone;
        default:
            return false;
    }
}

void Application::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass have already had their first run, so they are left for a
    // later pass.
    std::size_t n = roots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRoot* root = roots_[i].get();
        if (!root || root->done || root->running) continue;
        Behaviour* owner = root->owner.Get();
        // Finishes the routine for good instead of pausing it: an owner allowed to run again later
        // does not get it back.
        if (!Lifecycle::RoutinesMayRun(owner)) {
            FinishRoot(*root);
            continue;
        }
        bool ready = false;
        // Predicates are game code and may throw. The routine is then ended, or it would throw
        // again on every frame.
        try {
            ready = IsWaitReady(root->leaf.promise().wait, endOfFrame);
        } catch (const std::exception& e) {
            Log::Exception(e.what());
            FinishRoot(*root);
            continue;
        }
        if (!ready) continue;
        // Cleared before resuming, so that a wait the routine sets while it runs is not
        // overwritten afterwards.
        root->leaf.promise().wait = WaitState{};
        RoutineRoot* previous = runningRoot_;
        runningRoot_ = root;
        root->running = true;
        root->leaf.resume();
        root->running = false;
        runningRoot_ = previous;
        if (root->done || root->stopRequested) FinishRoot(*root);
    }
}

// ---------------------------------------------------------------- Time

double Time::deltaTime() {
    // Inside a fixed step this is the fixed delta, so the same code works in FixedUpdate and
    // Update.
    return g_current ? g_current->deltaTime() : 0.0;
}
double Time::unscaledDeltaTime() {
    return g_current ? g_current->unscaledDeltaTime() : 0.0;
}
double Time::time() {
    return g_current ? g_current->timeNs() / 1e9 : 0.0;
}
double Time::unscaledTime() {
    return g_current ? g_current->unscaledTimeNs() / 1e9 : 0.0;
}
double Time::realtimeSinceStartup() {
    return g_current ? g_current->realtimeNs() / 1e9 : 0.0;
}
int64_t Time::frameCount() {
    return g_current ? g_current->frameCount() : 0;
}
double Time::fixedDeltaTime() {
    // The fallback matches the default in ApplicationOptions.
    return g_current ? g_current->fixedDeltaTime() : 0.02;
}
double Time::timeScale() {
    return g_current ? g_current->timeScale() : 1.0;
}
// Without a running application the value is dropped. A negative scale becomes 0.
void Time::SetTimeScale(double scale) {
    if (g_current) g_current->SetTimeScale(scale);
}

}  // namespace engine
