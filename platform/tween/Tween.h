#pragma once
// Handles to tweens, as game code holds them: Tween (any tween or sequence), Tweener (a single
// tween), PathTweener (a move along a path) and Sequence (Sequence.h). A handle is a shared
// reference: copies reach the same tween, and a handle outlives the tween it names, answering
// IsActive() == false once the tween has been killed or has completed and been killed. Every
// call on an empty or ended handle does nothing. Settings return the handle, so calls chain:
//
//   DOScale(panel, 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Shown(); });
//
// Times are seconds. Settings that shape a run (delay, loops, ease, relative, from) apply until
// the tween first updates; callbacks can be set at any time.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"

namespace engine {

// Seconds to the tween clock's nanoseconds.
int64_t TweenSecondsToNs(double seconds);
// The facility's defaults (DOTween.h), for the settings below.
Ease TweenDefaultEase();
float TweenDefaultOvershoot();
float TweenDefaultPeriod();

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    // Control. A tween inside a sequence is driven by it: these do nothing there except Kill.
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;
    // Jumps to the end with its callbacks (an endless tween: to the end of its current loop).
    void Complete() const;
    // To a time after the delay, over all loops; pauses unless andPlay.
    void Goto(float to, bool andPlay = false) const;
    void Kill(bool complete = false) const;

    // State.
    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
    bool IsComplete() const { return core_ && core_->complete; }
    // Over all loops unless asked otherwise; -1 for an endless tween's full duration.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? static_cast<int>(core_->completedLoops) : 0; }
    int Loops() const { return core_ ? static_cast<int>(core_->loops) : 0; }
    float Delay() const;

    // co_await tween.WaitForCompletion() in a routine: resumes once it has completed or ended.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

template <class Self>
class TweenSettings : public Tween {
public:
    using Tween::Tween;

    // Unset stands for DOTween::defaultEaseType. The overshoot is Back's (the number of flashes
    // for the flash eases); the amplitude and period are Elastic's (the period a fraction of the
    // duration, or the flashes' power).
    Self SetEase(Ease e) const { return SetEase(e, DefaultOvershoot(), DefaultPeriod()); }
    Self SetEase(Ease e, float overshoot) const { return SetEase(e, overshoot, DefaultPeriod()); }
    Self SetEase(Ease e, float amplitude, float period) const {
        if (Shapeable()) {
            core_->ease.ease = e == Ease::Unset ? DefaultEase() : e;
            core_->ease.overshoot = amplitude;
            core_->ease.period = period;
            core_->ease.curve.reset();
        }
        return self();
    }
    Self SetEase(const AnimationCurve& curve) const {
        if (Shapeable()) core_->ease.curve = std::make_shared<const AnimationCurve>(curve);
        return self();
    }
    Self SetDelay(float seconds) const {
        if (Shapeable()) core_->delayNs = TweenSecondsToNs(seconds > 0.0f ? seconds : 0.0f);
        return self();
    }
    // -1 loops without end; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        if (Shapeable()) {
            core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            core_->loopType = type;
        }
        return self();
    }
    Self SetId(TweenId id) const {
        if (core_) core_->id = std::move(id);
        return self();
    }
    // What Kill(target) and IsTweening(target) find it by. An engine object is also watched: the
    // tween stops, untouched, once it is destroyed.
    template <class T>
    Self SetTarget(T* target) const {
        if (!core_) return self();
        core_->target = TweenId(target);
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) core_->targetLife.Set(target);
        return self();
    }
    // Kills the tween, untouched, when the object is destroyed.
    Self SetLink(GameObject* object) const {
        if (core_) core_->link.Set(object);
        return self();
    }
    // true: runs on unscaled time (ignores the time scale).
    Self SetUpdate(bool isIndependentUpdate) const {
        if (core_) core_->unscaled = isIndependentUpdate;
        return self();
    }
    // false: stays when complete (it can be restarted) until it is killed.
    Self SetAutoKill(bool autoKillOnCompletion = true) const {
        if (core_) core_->autoKill = autoKillOnCompletion;
        return self();
    }
    // The end value is read as an offset from the start.
    Self SetRelative(bool isRelative = true) const {
        if (Shapeable()) core_->relative = isRelative;
        return self();
    }
    // Plays from the given value to the current one; the target jumps to the given value now.
    Self From(bool isRelative = false) const {
        if (Shapeable() && core_->TargetsAlive()) core_->MakeFrom(isRelative);
        return self();
    }

    Self OnStart(std::function<void()> fn) const { return Set(&TweenCore::onStart, std::move(fn)); }
    Self OnUpdate(std::function<void()> fn) const { return Set(&TweenCore::onUpdate, std::move(fn)); }
    Self OnStepComplete(std::function<void()> fn) const {
        return Set(&TweenCore::onStepComplete, std::move(fn));
    }
    Self OnComplete(std::function<void()> fn) const { return Set(&TweenCore::onComplete, std::move(fn)); }
    Self OnKill(std::function<void()> fn) const { return Set(&TweenCore::onKill, std::move(fn)); }

protected:
    Self self() const { return Self(core_); }
    bool Shapeable() const { return core_ && !core_->killed && !core_->locked; }
    Self Set(TweenCallback TweenCore::*slot, std::function<void()> fn) const {
        if (core_ && !core_->killed) {
            (*core_).*slot = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
        }
        return self();
    }
    static Ease DefaultEase() { return TweenDefaultEase(); }
    static float DefaultOvershoot() { return TweenDefaultOvershoot(); }
    static float DefaultPeriod() { return TweenDefaultPeriod(); }
};

class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings::TweenSettings;
};

class PathTweener : public TweenSettings<PathTweener> {
public:
    using TweenSettings::TweenSettings;
    // Turns the target to face the point lookAhead (a fraction of the path, 0 to 1) ahead.
    PathTweener SetLookAt(float lookAhead, const Vector3& up = Vector3::up) const;
};

}  // namespace engine
