#pragma once
// Internal: the tweens running on their own, updated once a frame in the Tweens phase of the
// running Application. It hooks itself into an Application with the first tween made while
// that Application runs, and when the Application goes its tweens go with it (dropped, no
// callbacks), so each test's application starts with none. One for the process.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

class TweenManager {
public:
    static TweenManager& Get();

    void Add(const std::shared_ptr<TweenCore>& tween);
    // One frame: scaled tweens by the scaled delta, the others by the unscaled one.
    void Update(int64_t scaledNs, int64_t unscaledNs);

    // The filtered calls: tweens whose id or target is `key`, and sequences holding a tween on
    // that target. Each answers how many tweens it reached.
    int Kill(const TweenId& key, bool complete);
    int KillAll(bool complete);
    int Complete(const TweenId& key);
    int Pause(const TweenId& key);
    int Play(const TweenId& key);
    int Restart(const TweenId& key);
    bool IsTweening(const TweenId& key, bool playingOnly);
    int ActiveCount();
    int PlayingCount();

    // Drops every tween at once, without callbacks.
    void Clear();

    // Shakes draw their directions from here; reseeded with each new Application.
    float Random01();
    void Seed(uint32_t seed);
    static constexpr uint32_t kDefaultSeed = 20240611u;

private:
    TweenManager() = default;
    void EnsureHooked();
    bool Matches(const TweenCore& t, const TweenId& key) const;
    template <class F>
    int ForMatching(const TweenId& key, F&& f);

    std::vector<std::shared_ptr<TweenCore>> roots_;
    std::mt19937 random_{kDefaultSeed};
};

}  // namespace engine
