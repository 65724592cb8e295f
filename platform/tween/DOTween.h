#pragma once
// The tween facility's front door, named as the usual tween library names it: the defaults,
// generic tweens of any value through a getter and a setter, sequences, and the calls that find
// running tweens by id or target (Kill, IsTweening, Complete, ...). Tweens update once a frame
// in the running Application's Tweens phase, on scaled time unless SetUpdate(true).
//
//   DOTween::To([this] { return shown; }, [this](int64_t v) { shown = v; Refresh(); }, 500, 1.0f);
//   DOTween::Kill("textAnim");
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/Tweeners.h"

namespace engine {

class DOTween {
public:
    // The ease of every tween that names none: set here and nowhere else. Sequences are linear
    // unless set.
    static Ease defaultEaseType;
    static float defaultEaseOvershootOrAmplitude;
    static float defaultEasePeriod;
    static bool defaultAutoKill;

    // A tween of any value (float, double, int, int64_t, Vector2, Vector3, Vector4, Color) from
    // what the getter reads at the start to endValue; the setter gets each step. Whole numbers
    // step in whole numbers.
    template <class Getter, class Setter>
    static Tweener To(Getter getter, Setter setter,
                      const std::decay_t<std::invoke_result_t<Getter>>& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter>>;
        auto core = std::make_shared<ValueTweenCore<T>>(std::function<T()>(std::move(getter)),
                                                        std::function<void(const T&)>(std::move(setter)),
                                                        endValue, false);
        return Register(core, duration);
    }
    // Only the alpha of a colour; the other channels are read fresh at each step.
    static Tweener ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter,
                           float endAlpha, float duration);
    // A punch: out along direction, back past the start by elasticity (0 to 1) of it, and so on,
    // vibrato times a second, dying down to the start.
    static Tweener Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                         const Vector3& direction, float duration, int vibrato = 10, float elasticity = 1.0f,
                         bool snapping = false);
    // A shake: vibrato jolts a second in directions that turn about half a circle, give or take
    // randomness degrees (0 to 180), each as strong as strength per axis, dying down when fadeOut.
    static Tweener Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                         float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                         bool snapping = false, bool fadeOut = true);
    static Tweener Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                         float duration, float strength = 3.0f, int vibrato = 10, float randomness = 90.0f,
                         bool ignoreZAxis = true, bool snapping = false, bool fadeOut = true);

    static ::engine::Sequence Sequence();

    // Tweens whose id or target is targetOrId, and sequences holding a tween on that target.
    // complete: each first jumps to its end, callbacks included. Answers how many were reached.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying = false);
    static int Complete(const TweenId& targetOrId);
    static int Pause(const TweenId& targetOrId);
    static int Play(const TweenId& targetOrId);
    static int Restart(const TweenId& targetOrId);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Shakes draw from one seeded generator, reset to a fixed seed with each new Application.
    static void SetRandomSeed(uint32_t seed);

    // Internal: hands a new tween to the manager, with its duration.
    static Tweener Register(const std::shared_ptr<TweenCore>& core, float duration);

private:
    DOTween() = delete;
};

}  // namespace engine
