#pragma once
// A sequence handle: tweens and callbacks placed on one timeline that plays as a tween of its
// own (delay, loops, ease: linear unless set, callbacks, id). Build it in the frame it is made
// (DOTween::Sequence()); it starts with the next tween update and cannot change after that.
// A tween added to a sequence is driven by it from then on; its delay counts as part of its
// place. Positions are seconds from the start of the sequence.
#include <functional>

#include "platform/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    // At the end of everything so far.
    Sequence Append(const Tween& tween) const;
    // At the start; everything else moves later by its length.
    Sequence Prepend(const Tween& tween) const;
    // Together with the item added last (at the time it starts).
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atPosition, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence PrependCallback(std::function<void()> callback) const;
    Sequence JoinCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atPosition, std::function<void()> callback) const;

private:
    SequenceCore* seq() const;
};

}  // namespace engine
