/*
 * Keeps tweens and callbacks on one timeline in nanoseconds and plays them as a single tween.
 * Until the sequence is locked, the building calls place entries and keep the total length and the
 * last start time in step. Startup sorts the entries; from then on Apply turns the loop position
 * into a point on the timeline, and Drive carries the children from the last point to the new one,
 * forwards or backwards. A callback can kill the sequence in mid-step, so Drive checks for that
 * before each entry.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

SequenceCore::SequenceCore() {
    ease.ease = Ease::Linear;
}

bool SequenceCore::CanChange() const {
    if (!locked && !killed) return true;
    Log::Warning("A sequence cannot be changed once it has started");
    return false;
}

// Looks through nested sequences too; Adopt uses this to refuse a sequence that already holds this
// one, which would make a ring without end.
bool SequenceCore::Contains(const TweenCore* tween) const {
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        if (e.tween.get() == tween) return true;
        if (e.tween->IsSequence() && static_cast<const SequenceCore&>(*e.tween).Contains(tween)) return true;
    }
    return false;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween->killed || tween->nested || tween.get() == this ||
        (tween->IsSequence() && static_cast<const SequenceCore&>(*tween).Contains(this))) {
        Log::Warning("A tween that has ended or already sits in a sequence cannot be added to one");
        return false;
    }
    if (tween->Infinite()) {
        Log::Warning("An endless tween was added to a sequence: it plays one loop there");
        // Cut before the callers read SpanNs, which then measures one loop.
        tween->loops = 1;
    }
    tween->nested = true;
    return true;
}

void SequenceCore::Place(int64_t atNs, const std::shared_ptr<TweenCore>& tween) {
    Entry e;
    e.startNs = std::max<int64_t>(0, atNs);
    e.spanNs = tween->SpanNs();
    e.tween = tween;
    entries_.push_back(e);
    lastStartNs_ = e.startNs;
    // An item inside the present length leaves it alone: on a 2 s timeline, 1 s placed at 1.5 s
    // makes 2.5 s, and at 0.5 s it stays 2 s.
    durationNs = std::max(durationNs, e.startNs + e.spanNs);
}

void SequenceCore::PlaceCallback(int64_t atNs, TweenCallback callback) {
    if (!CanChange()) return;
    Entry e;
    e.startNs = std::max<int64_t>(0, atNs);
    e.callback = std::move(callback);
    entries_.push_back(e);
    lastStartNs_ = e.startNs;
    durationNs = std::max(durationNs, e.startNs);
}

void SequenceCore::Shift(int64_t ns) {
    for (Entry& e : entries_) e.startNs += ns;
    durationNs += ns;
    lastStartNs_ += ns;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (Adopt(tween)) Place(durationNs, tween);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Adopt(tween)) return;
    // Room is made first; placing first would move the new tween along with the rest.
    Shift(tween->SpanNs());
    Place(0, tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (Adopt(tween)) Place(lastStartNs_, tween);
}

void SequenceCore::Insert(int64_t atNs, const std::shared_ptr<TweenCore>& tween) {
    if (Adopt(tween)) Place(atNs, tween);
}

void SequenceCore::AppendInterval(int64_t ns) {
    if (!CanChange()) return;
    // An interval has no entry, just length; a Join after it starts where the interval starts.
    lastStartNs_ = durationNs;
    durationNs += std::max<int64_t>(0, ns);
}

void SequenceCore::PrependInterval(int64_t ns) {
    if (!CanChange()) return;
    Shift(std::max<int64_t>(0, ns));
    lastStartNs_ = 0;
}

void SequenceCore::AppendCallback(TweenCallback callback) {
    PlaceCallback(durationNs, std::move(callback));
}
void SequenceCore::PrependCallback(TweenCallback callback) {
    PlaceCallback(0, std::move(callback));
}
void SequenceCore::InsertCallback(int64_t atNs, TweenCallback callback) {
    PlaceCallback(atNs, std::move(callback));
}
void SequenceCore::JoinCallback(TweenCallback callback) {
    PlaceCallback(lastStartNs_, std::move(callback));
}

bool SequenceCore::HasNestedTarget(const TweenId& key) const {
    for (const Entry& e : entries_) {
        if (!e.tween || e.tween->killed) continue;
        if (e.tween->target == key || e.tween->HasNestedTarget(key)) return true;
    }
    return false;
}

bool SequenceCore::Startup() {
    // Earlier items first; items at one time in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.startNs < b.startNs; });
    return true;
}

void SequenceCore::Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) {
    int64_t target = 0;
    if (durationNs > 0) {
        const float e = std::clamp(EasedAt(loopIndex, positionInLoop), 0.0f, 1.0f);
        target = std::llround(static_cast<double>(e) * static_cast<double>(durationNs));
    }
    if (lastLoopIndex_ >= 0 && loopIndex != lastLoopIndex_) {
        // Finish the pass that ended, then turn round (yoyo) or start over.
        const int64_t passEnd = Backwards(lastLoopIndex_) ? 0 : durationNs;
        // In a linear 2 s sequence that starts over, a step from 1.9 s to 0.1 s of the next loop
        // runs 1.9 to 2, rewinds, then runs 0 to 0.1, so what lies near the end is not missed.
        Drive(lastTargetNs_, passEnd, callbacks);
        if (killed) return;
        if (loopType == LoopType::Yoyo) {
            lastTargetNs_ = passEnd;
        } else {
            RewindChildren();
            lastTargetNs_ = 0;
            // Lets callbacks at exactly 0 fire, which the test for later than from would pass
            // over; the next forward Drive clears it.
            loopStart_ = true;
        }
    }
    Drive(lastTargetNs_, target, callbacks);
    lastTargetNs_ = target;
}

void SequenceCore::ApplyStart() {
    RewindChildren();
    lastTargetNs_ = 0;
    loopStart_ = true;
}

void SequenceCore::Drive(int64_t from, int64_t to, bool callbacks) {
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (killed) return;
            const Entry e = entries_[i];  // a callback may clear the list
            if (e.callback) {
                // Counts times after from up to and including to, so a callback at 1 s fires in
                // the step 0.9 to 1 and not again in 1 to 1.1.
                const bool reached = e.startNs > from || (loopStart_ && e.startNs == from);
                if (callbacks && reached && e.startNs <= to) Fire(e.callback);
                continue;
            }
            TweenCore& t = *e.tween;
            const int64_t end = e.startNs + e.spanNs;
            if (t.killed || to < e.startNs || from > end || (from == end && t.complete)) continue;
            if (!t.TargetsAlive()) continue;  // its object is gone: leave it be
            t.DriveLocal(std::min(to - e.startNs, e.spanNs), callbacks);
        }
        loopStart_ = false;
        return;
    }
    for (std::size_t k = entries_.size(); k-- > 0;) {
        if (killed) return;
        if (k >= entries_.size()) continue;
        const Entry e = entries_[k];
        if (e.callback) {
            // Mirror of the forward rule, from left out and to included: a callback at the very
            // end that fired on the way out does not fire again as a yoyo turns.
            if (callbacks && e.startNs < from && e.startNs >= to) Fire(e.callback);
            continue;
        }
        TweenCore& t = *e.tween;
        // A child that never started has nothing to undo.
        if (t.killed || !t.locked || from < e.startNs || to > e.startNs + e.spanNs) continue;
        if (!t.TargetsAlive()) continue;
        t.DriveLocal(std::max<int64_t>(0, to - e.startNs), callbacks);
    }
}

void SequenceCore::RewindChildren() {
    // Last to first, so where several tweens move one property the earliest start value is what
    // stays.
    for (std::size_t k = entries_.size(); k-- > 0;) {
        if (k >= entries_.size()) continue;
        const Entry e = entries_[k];
        if (e.tween && e.tween->locked && !e.tween->killed) e.tween->ResetToStart();
    }
}

void SequenceCore::ReleaseExtra() {
    // Taking the list out first leaves it empty for anything Release sets off, and stops a Drive
    // loop that is under way.
    auto entries = std::move(entries_);
    entries_.clear();
    for (Entry& e : entries) {
        if (!e.tween) continue;
        e.tween->killed = true;
        e.tween->playing = false;
        e.tween->Release();
    }
}

}  // namespace engine
