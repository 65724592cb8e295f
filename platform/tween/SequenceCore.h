#pragma once
// Internal: a sequence's timeline, tweens and callbacks placed at times, driven as one tween
// with its own delay, loops and ease (linear unless set). Built by the Sequence handle until it
// first plays; locked after that.
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore();
    bool IsSequence() const override { return true; }

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(int64_t atNs, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(int64_t ns);
    void PrependInterval(int64_t ns);
    void AppendCallback(TweenCallback callback);
    void PrependCallback(TweenCallback callback);
    void InsertCallback(int64_t atNs, TweenCallback callback);
    void JoinCallback(TweenCallback callback);

    bool HasNestedTarget(const TweenId& key) const override;

protected:
    bool Startup() override;
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) override;
    void ApplyStart() override;
    void ReleaseExtra() override;

private:
    struct Entry {
        int64_t startNs = 0;
        int64_t spanNs = 0;
        std::shared_ptr<TweenCore> tween;  // or
        TweenCallback callback;
    };

    bool CanChange() const;
    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    bool Contains(const TweenCore* tween) const;
    void Place(int64_t atNs, const std::shared_ptr<TweenCore>& tween);
    void PlaceCallback(int64_t atNs, TweenCallback callback);
    void Shift(int64_t ns);
    void Drive(int64_t from, int64_t to, bool callbacks);
    void RewindChildren();

    std::vector<Entry> entries_;
    int64_t lastStartNs_ = 0;   // where the item added last begins (Join places there)
    int64_t lastTargetNs_ = 0;  // the eased place the children were last driven to
    bool loopStart_ = true;     // callbacks at the very start of a loop still to fire
};

}  // namespace engine
