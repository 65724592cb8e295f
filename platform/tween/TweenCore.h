#pragma once
// The state every tween and sequence shares, and the one set of rules by which it moves through
// its delay, its loops and its callbacks. Game code holds handles (Tween.h), never this. Owned
// by the TweenManager while it runs on its own, by its sequence once nested, and kept by the
// handles after it has ended (a handle to an ended tween answers "not active").
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"

namespace engine {

using TweenCallback = std::shared_ptr<const std::function<void()>>;

// Remembers an engine object without touching it: the registry says whether it still lives.
struct TweenLiveness {
    const Object* object = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;

    void Set(const Object* o) {
        object = o;
        slot = o ? o->HandleSlot() : 0;
        generation = o ? o->HandleGeneration() : 0;
    }
    bool Alive() const { return !object || Object::IsAlive(slot, generation); }
};

struct EaseSpec {
    Ease ease = Ease::Linear;
    float overshoot = 1.70158f;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;

    float At(int64_t positionNs, int64_t durationNs) const;
};

class TweenCore {
public:
    // Positions this close to an end count as the end, so that float durations (0.3f is a hair
    // above 0.3) still end on the frame the game expects.
    static constexpr int64_t kSnapNs = 1000;

    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }

    // Settings, written through the handles.
    TweenId id;
    TweenId target;
    TweenLiveness targetLife;
    TweenLiveness link;
    int64_t durationNs = 0;  // one loop
    int64_t delayNs = 0;     // before the first loop only
    int64_t loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool killed = false;
    bool playing = true;
    bool nested = false;   // inside a sequence, which drives it
    bool locked = false;   // start values taken; settings that shape the run no longer change
    bool started = false;  // onStart has fired
    bool complete = false;
    bool delayComplete = false;
    int64_t delayElapsedNs = 0;
    int64_t positionNs = 0;  // after the delay, over all loops
    int64_t completedLoops = 0;

    bool TargetsAlive() const { return targetLife.Alive() && link.Alive(); }
    bool Infinite() const { return loops < 0; }
    // Over all loops; only meaningful when the tween is not endless.
    int64_t FullDurationNs() const { return durationNs * (loops < 0 ? 1 : loops); }
    // The delay and every loop: the room the tween takes in a sequence.
    int64_t SpanNs() const { return delayNs + FullDurationNs(); }

    // One frame of a tween running on its own.
    void Advance(int64_t deltaNs);
    // Puts the tween at `position` (after the delay, over all loops), applying its value.
    void GotoPosition(int64_t position, bool callbacks);
    // A sequence's drive: `local` counts from where the tween sits in it, delay included.
    void DriveLocal(int64_t local, bool callbacks);
    // Back to the start values, as if it had not run yet (its start values stay).
    void ResetToStart();

    void Kill();
    void Complete();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Goto(int64_t position, bool andPlay);
    void Play() { playing = !killed && !nested; }
    void Pause() { playing = false; }
    // Turns a tween to its end value into one from it: the current value becomes the end and
    // the target jumps to the start at once.
    virtual void MakeFrom(bool isRelative);
    // Drops the callbacks (which may hold handles to this very tween) once it has ended.
    void Release();
    // Whether a tween nested anywhere inside moves `key`.
    virtual bool HasNestedTarget(const TweenId& /*key*/) const { return false; }

    static void Fire(const TweenCallback& callback);

protected:
    // Takes the start values; false when the tween cannot run (it is then killed).
    virtual bool Startup() = 0;
    // Applies the value at `positionInLoop` of loop `loopIndex`.
    virtual void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) = 0;
    virtual void ApplyStart() { Apply(0, 0, false); }
    virtual void ReleaseExtra() {}
    // The ease at a place in a loop, the yoyo's way back included.
    float EasedAt(int64_t loopIndex, int64_t positionInLoop) const;
    bool Backwards(int64_t loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }

    int64_t lastLoopIndex_ = -1;

private:
    bool SafeStartup();
    void SafeApply(int64_t loopIndex, int64_t positionInLoop, bool callbacks);
};

}  // namespace engine
