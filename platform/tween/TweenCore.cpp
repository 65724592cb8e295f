/*
 * Moves one tween through its delay, its loops and its callbacks, counting in whole nanoseconds. A
 * tween on its own comes in by Advance, a nested one by DriveLocal and a jump by Goto or Complete,
 * and they all meet in GotoPosition. That takes the start values once, finds the loop and the
 * place in it, applies the value and then fires the callbacks. A callback may kill the tween, so
 * killed is read again after each of them.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/EaseManager.h"

namespace engine {

float EaseSpec::At(int64_t positionNs, int64_t durationNs) const {
    if (curve)
        return EaseManager::Evaluate(*curve, static_cast<double>(positionNs),
                                     static_cast<double>(durationNs));
    return EaseManager::Evaluate(ease, static_cast<double>(positionNs), static_cast<double>(durationNs),
                                 overshoot, period);
}

// The defaults are copied when the tween is made, so changing them later affects new tweens only.
TweenCore::TweenCore() {
    ease.ease = DOTween::defaultEaseType;
    ease.overshoot = DOTween::defaultEaseOvershootOrAmplitude;
    ease.period = DOTween::defaultEasePeriod;
    autoKill = DOTween::defaultAutoKill;
}

void TweenCore::Fire(const TweenCallback& callback) {
    TweenCallback keep = callback;  // the callback may replace or drop itself
    if (!keep || !*keep) return;
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tween callback: ") + e.what());
    } catch (...) {
        Log::Exception("Tween callback: unknown exception");
    }
}

bool TweenCore::SafeStartup() {
    // Set before Startup runs, so a start that throws or answers false is not tried again;
    // GotoPosition then kills the tween.
    locked = true;
    try {
        return Startup();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tween start: ") + e.what());
    } catch (...) {
        Log::Exception("Tween start: unknown exception");
    }
    return false;
}

void TweenCore::SafeApply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) {
    try {
        Apply(loopIndex, positionInLoop, callbacks);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tween update: ") + e.what());
        // Ending the tween here means a setter that throws is logged once, not on every frame.
        Kill();
    } catch (...) {
        Log::Exception("Tween update: unknown exception");
        Kill();
    }
}

float TweenCore::EasedAt(int64_t loopIndex, int64_t positionInLoop) const {
    // The way back mirrors the time, not the eased result: 0.25 s into a backward loop of 1 s
    // reads the ease at 0.75 s.
    const int64_t p = Backwards(loopIndex) ? durationNs - positionInLoop : positionInLoop;
    return ease.At(p, durationNs);
}

void TweenCore::Advance(int64_t deltaNs) {
    if (killed || nested || !playing) return;
    if (!TargetsAlive()) {
        Kill();  // never touch what is gone
        return;
    }
    if (complete) return;  // kept by SetAutoKill(false)
    if (!delayComplete) {
        delayElapsedNs += deltaNs;
        if (delayElapsedNs + kSnapNs < delayNs) return;
        // What is left of the frame goes into the first loop: 90 ms waited of a 100 ms delay plus
        // a 16 ms frame starts it at 6 ms. The max covers a delay ended by the snap, a hair early.
        deltaNs = std::max<int64_t>(0, delayElapsedNs - delayNs);
        delayComplete = true;
    }
    GotoPosition(positionNs + deltaNs, true);
}

void TweenCore::GotoPosition(int64_t position, bool callbacks) {
    if (killed) return;
    if (!locked && !SafeStartup()) {
        Kill();
        return;
    }
    if (!started) {
        started = true;
        if (callbacks) Fire(onStart);
        if (killed) return;
    }
    position = std::max<int64_t>(0, position);
    int64_t loopIndex = 0;
    int64_t inLoop = 0;
    int64_t done = 0;
    bool ends = false;
    // Handled apart because the other branch divides by durationNs.
    if (durationNs <= 0) {
        // Nothing to wait for: the end at once, one loop whatever was asked.
        position = 0;
        done = 1;
        ends = true;
    } else {
        const int64_t full = FullDurationNs();
        if (!Infinite() && position + kSnapNs >= full) position = full;
        // With three loops of 1 s, 2.5 s gives done 2 and 0.5 s into loop 2. At 3 s done is 3, and
        // the place becomes the full length of loop 2 instead of the start of a loop 3.
        done = (position + kSnapNs) / durationNs;
        if (!Infinite() && done >= loops) {
            done = loops;
            loopIndex = loops - 1;
            inLoop = durationNs;
            ends = true;
        } else {
            loopIndex = done;
            // A position snapped up to the next loop may lie just short of its boundary, which
            // would make this negative.
            inLoop = std::max<int64_t>(0, position - done * durationNs);
        }
    }
    const int64_t before = completedLoops;
    positionNs = position;
    completedLoops = done;
    SafeApply(loopIndex, inLoop, callbacks);
    lastLoopIndex_ = loopIndex;
    if (killed) return;
    if (callbacks) Fire(onUpdate);
    if (killed) return;
    // Fires once per call, even when a long frame passes several loops, and not at all when moving
    // back.
    if (callbacks && done > before) Fire(onStepComplete);
    if (killed) return;
    if (!ends) {
        // Moving back from the end lets onComplete fire again on the next arrival.
        complete = false;
        return;
    }
    if (complete) return;
    complete = true;
    if (callbacks) Fire(onComplete);
    if (killed) return;
    if (autoKill && !nested) Kill();
}

void TweenCore::DriveLocal(int64_t local, bool callbacks) {
    if (local + kSnapNs < delayNs) {
        // A started tween goes back to its start value when the sequence stands before its delay
        // is over; one not yet started is left alone, so its start values are not taken early.
        if (locked) GotoPosition(0, callbacks);
        return;
    }
    GotoPosition(std::max<int64_t>(0, local - delayNs), callbacks);
}

void TweenCore::ResetToStart() {
    if (locked && !killed && TargetsAlive()) {
        try {
            ApplyStart();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Tween rewind: ") + e.what());
        }
    }
    // started stays set, so a second run does not fire onStart again.
    positionNs = 0;
    completedLoops = 0;
    lastLoopIndex_ = -1;
    complete = false;
}

void TweenCore::Kill() {
    if (killed) return;
    // Set before onKill fires, so a Kill from inside that callback returns at once.
    killed = true;
    playing = false;
    Fire(onKill);
    Release();
}

void TweenCore::Release() {
    onStart.reset();
    onUpdate.reset();
    onStepComplete.reset();
    onComplete.reset();
    onKill.reset();
    ReleaseExtra();
}

void TweenCore::Complete() {
    if (killed || nested) return;
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    // With two loops done, loops becomes 3 and the jump goes to the end of the third; the tween is
    // finite from here on.
    if (Infinite()) loops = completedLoops + 1;  // an endless tween ends with its current loop
    delayComplete = true;
    GotoPosition(FullDurationNs(), true);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed || nested) return;
    ResetToStart();
    delayElapsedNs = 0;
    delayComplete = !includeDelay || delayNs <= 0;
    playing = true;
}

void TweenCore::Rewind(bool includeDelay) {
    Restart(includeDelay);
    if (!killed && !nested) playing = false;
}

void TweenCore::Goto(int64_t position, bool andPlay) {
    if (killed || nested) return;
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    delayComplete = true;
    GotoPosition(position, true);
    if (!killed) playing = andPlay;
}

void TweenCore::MakeFrom(bool /*isRelative*/) {
    Log::Warning("From() does nothing on this kind of tween");
}

}  // namespace engine
