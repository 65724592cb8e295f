/*
 * Handles that forward to a shared core. Calls on an empty handle do nothing or return zero, and
 * its waits are over at once. Times are float seconds on the outside and int64_t nanoseconds in
 * the core, converted here in both directions. Sequence calls go through seq(), so on an empty or
 * killed sequence they are skipped, yet still return the handle so that chains keep working.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/tween/Sequence.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tweeners.h"

namespace engine {

int64_t TweenSecondsToNs(double seconds) {
    // Rounds to the nearest nanosecond instead of cutting off, so 1.9999999999 seconds becomes
    // 2000000000 and not one less.
    return std::llround(seconds * 1e9);
}

namespace {
float ToSeconds(int64_t ns) {
    return static_cast<float>(static_cast<double>(ns) * 1e-9);
}
TweenCallback Wrap(std::function<void()> fn) {
    // An empty function becomes a null pointer, so a plain null test is enough to tell that there
    // is nothing to call.
    return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}
}  // namespace

void Tween::Play() const {
    if (core_) core_->Play();
}
void Tween::Pause() const {
    if (core_) core_->Pause();
}
void Tween::TogglePause() const {
    if (!core_) return;
    if (core_->playing) {
        core_->Pause();
    } else {
        core_->Play();
    }
}
void Tween::Restart(bool includeDelay) const {
    if (core_) core_->Restart(includeDelay);
}
void Tween::Rewind(bool includeDelay) const {
    if (core_) core_->Rewind(includeDelay);
}
void Tween::Complete() const {
    if (core_) core_->Complete();
}
void Tween::Goto(float to, bool andPlay) const {
    if (core_) core_->Goto(TweenSecondsToNs(to), andPlay);
}
void Tween::Kill(bool complete) const {
    if (!core_) return;
    // Completing must come first, while the core is still alive; Kill then ends it.
    if (complete) core_->Complete();
    core_->Kill();
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return ToSeconds(core_->durationNs);
    // Endless loops have no total, so -1 stands for it; ElapsedPercentage relies on this being
    // below zero.
    return core_->Infinite() ? -1.0f : ToSeconds(core_->FullDurationNs());
}
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops || core_->durationNs <= 0) return ToSeconds(core_->positionNs);
    // With 2-second loops, a position of 5 seconds and 2 completed loops, this gives 1 second. At
    // the end of 3 loops it would give 6 - 6 = 0, so a complete tween reports the full loop
    // duration instead.
    const int64_t inLoop = core_->positionNs - core_->completedLoops * core_->durationNs;
    return ToSeconds(core_->complete ? core_->durationNs : inLoop);
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    const float d = Duration(includeLoops);
    // Catches empty handles, zero durations and the -1 of endless loops before the division.
    if (d <= 0.0f) return core_ && core_->complete ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}
float Tween::Delay() const {
    return core_ ? ToSeconds(core_->delayNs) : 0.0f;
}

WaitUntil Tween::WaitForCompletion() const {
    // The lambda holds its own reference to the core, so the wait stays valid after this handle is
    // gone. A kill ends it too, or a tween killed early would be waited on forever.
    return WaitUntil([core = core_] { return !core || core->killed || core->complete; });
}
WaitUntil Tween::WaitForKill() const {
    return WaitUntil([core = core_] { return !core || core->killed; });
}

PathTweener PathTweener::SetLookAt(float lookAhead, const Vector3& up) const {
    // The cast gives null for an empty handle or a core of another kind, and the call is then
    // skipped.
    if (auto* path = dynamic_cast<PathTweenCore*>(core_.get()); path && !path->killed)
        path->SetLookAt(lookAhead, up);
    return *this;
}

// ---------------------------------------------------------------- sequences

SequenceCore* Sequence::seq() const {
    // The static_cast is unchecked: a Sequence handle must only ever hold a SequenceCore.
    return core_ && !core_->killed ? static_cast<SequenceCore*>(core_.get()) : nullptr;
}

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* s = seq()) s->Append(tween.core());
    return *this;
}
Sequence Sequence::Prepend(const Tween& tween) const {
    if (auto* s = seq()) s->Prepend(tween.core());
    return *this;
}
Sequence Sequence::Join(const Tween& tween) const {
    if (auto* s = seq()) s->Join(tween.core());
    return *this;
}
Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    if (auto* s = seq()) s->Insert(TweenSecondsToNs(atPosition), tween.core());
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* s = seq()) s->AppendInterval(TweenSecondsToNs(seconds));
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = seq()) s->PrependInterval(TweenSecondsToNs(seconds));
    return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (auto* s = seq()) s->AppendCallback(Wrap(std::move(callback)));
    return *this;
}
Sequence Sequence::PrependCallback(std::function<void()> callback) const {
    if (auto* s = seq()) s->PrependCallback(Wrap(std::move(callback)));
    return *this;
}
Sequence Sequence::JoinCallback(std::function<void()> callback) const {
    if (auto* s = seq()) s->JoinCallback(Wrap(std::move(callback)));
    return *this;
}
Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    if (auto* s = seq()) s->InsertCallback(TweenSecondsToNs(atPosition), Wrap(std::move(callback)));
    return *this;
}

}  // namespace engine
