/*
 * Holds the tweens that run on their own and advances them from the Tweens hook of the running
 * Application. Add sets the hook and appends, Update advances the list and then sweeps it, and the
 * calls that take a key share ForMatching. Callbacks may add tweens or clear the list in the
 * middle of a walk, so the walks that can fire them go by index and hold their own reference to
 * the current tween.
 */
#include "platform/tween/TweenManager.h"

#include <cmath>

#include "platform/core/Application.h"

namespace engine {

// The tweens belong to the running application: its Tweens slot advances them, and when it is
// torn down they go with it.

TweenManager& TweenManager::Get() {
    // Never destroyed: an Application outliving static destruction may still drop its hook.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

// Runs on each Add. When Install answers true the random source returns to kDefaultSeed, so its
// draws repeat from the same point.
void TweenManager::EnsureHooked() {
    auto tick = [] {
        Application* current = Application::Current();
        if (!current) return;
        TweenManager::Get().Update(std::llround(current->deltaTime() * 1e9),
                                   std::llround(current->unscaledDeltaTime() * 1e9));
    };
    // A new application starts with no tweens; the old one's go with it, without callbacks.
    if (Application::Install(HookSlot::Tweens, tick, [] { TweenManager::Get().Clear(); })) Seed(kDefaultSeed);
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    EnsureHooked();
    roots_.push_back(tween);
}

void TweenManager::Update(int64_t scaledNs, int64_t unscaledNs) {
    // Tweens made by callbacks during this pass start with the next frame.
    const std::size_t count = roots_.size();
    // The first bound leaves out newcomers; the second stops the walk if a callback has cleared
    // the list.
    for (std::size_t i = 0; i < count && i < roots_.size(); ++i) {
        const std::shared_ptr<TweenCore> t = roots_[i];
        if (t->killed || t->nested) continue;
        t->Advance(t->unscaled ? unscaledNs : scaledNs);
    }
    // Swept only after the walk, so the indexes above hold. Nested tweens leave too, as their
    // sequence now drives them.
    std::erase_if(roots_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

bool TweenManager::Matches(const TweenCore& t, const TweenId& key) const {
    // Without this an empty key would equal the unset id or target of other tweens.
    if (key.IsNone()) return false;
    if (t.id == key || t.target == key) return true;
    // Only a pointer looks inside sequences; a number or text is compared with the top-level tween
    // alone.
    return key.IsPointer() && t.HasNestedTarget(key);
}

template <class F>
int TweenManager::ForMatching(const TweenId& key, F&& f) {
    int reached = 0;
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count && i < roots_.size(); ++i) {
        const std::shared_ptr<TweenCore> t = roots_[i];
        if (t->killed || t->nested) continue;
        if (!t->TargetsAlive()) {
            // Tweens whose target or link is gone are ended on the way and not counted.
            t->Kill();
            continue;
        }
        if (!Matches(*t, key)) continue;
        f(*t);
        ++reached;
    }
    return reached;
}

int TweenManager::Kill(const TweenId& key, bool complete) {
    return ForMatching(key, [complete](TweenCore& t) {
        if (complete) t.Complete();
        // Still needed after Complete for a tween with autoKill off; for one already killed it
        // returns at once.
        t.Kill();
    });
}

int TweenManager::KillAll(bool complete) {
    int reached = 0;
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count && i < roots_.size(); ++i) {
        const std::shared_ptr<TweenCore> t = roots_[i];
        if (t->killed || t->nested) continue;
        if (complete) t->Complete();
        t->Kill();
        ++reached;
    }
    return reached;
}

int TweenManager::Complete(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Complete(); });
}
int TweenManager::Pause(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Pause(); });
}
int TweenManager::Play(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Play(); });
}
int TweenManager::Restart(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Restart(true); });
}

bool TweenManager::IsTweening(const TweenId& key, bool playingOnly) {
    bool found = false;
    // Asking has a side effect: ForMatching also kills the tweens whose objects are gone.
    ForMatching(key, [&](TweenCore& t) { found = found || !playingOnly || t.playing; });
    return found;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : roots_)
        if (!t->killed && !t->nested && t->TargetsAlive()) ++n;
    return n;
}

int TweenManager::PlayingCount() {
    int n = 0;
    for (auto& t : roots_)
        if (!t->killed && !t->nested && t->playing && !t->complete && t->TargetsAlive()) ++n;
    return n;
}

void TweenManager::Clear() {
    // Emptied before the callbacks are released, since destroying what they captured may call back
    // into the manager. The flags are set by hand because Kill would fire onKill.
    auto roots = std::move(roots_);
    roots_.clear();
    for (auto& t : roots) {
        t->killed = true;
        t->playing = false;
        t->Release();
    }
}

float TweenManager::Random01() {
    // The upper 24 of 32 bits fit a float exactly, so the result runs from 0 to 16777215/16777216
    // and never rounds up to 1.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

void TweenManager::Seed(uint32_t seed) {
    random_.seed(seed);
}

}  // namespace engine
