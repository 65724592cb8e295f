/*
 * Builds page dots for a scroll-snap view, runs a count-up in a text and plays a lock-break
 * animation. The dots come first from a coroutine that waits for the layout, then from page
 * changes that add whatever dots are still lacking. The count-up and the lock animation return
 * their tween sequence, so a caller can chain on it. The widgets' own callbacks hold a Ref and
 * test it, since the object may be destroyed before they run.
 */
#include "widgets/SmallWidgets.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "shell/SoundManager.h"

void ScrollSnapIndex::Start() {
    StartCoroutine(Build());
}

// Appends one dot, so a dot's position in indexes is its page index. The result matters to both
// callers: without a stop on false, the loop in OnPageChange would never end, as indexes would not
// grow.
bool ScrollSnapIndex::MakeDot() {
    auto prototype = dotTemplate.Get();
    auto* dot = prototype ? prototype->Instantiate<engine::Toggle>(gameObject()) : nullptr;
    if (!dot) {
        engine::Log::Error("No page dot template at \"" + dotTemplate.path() + "\"");
        return false;
    }
    dot->gameObject()->SetActive(true);
    indexes.emplace_back(dot);
    return true;
}

engine::Routine ScrollSnapIndex::Build() {
    // Pages are counted at the end of the frame, so those added earlier in it are included.
    co_await engine::WaitForEndOfFrame();
    engine::ScrollRect* scroll =
        scrollSnap ? scrollSnap->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
    const std::size_t pages = scroll && scroll->content() ? scroll->content()->childCount() : 0;
    for (std::size_t i = 0; i < pages; ++i)
        if (!MakeDot()) break;
    co_await engine::WaitForEndOfFrame();
    // Tested again because the view may have been destroyed during the wait.
    if (!scrollSnap) co_return;
    engine::Ref<ScrollSnapIndex> self(this);
    scrollSnap->onPageChanged.AddListener(this, [self](int index) {
        if (self) self->OnPageChange(index);
    });
}

void ScrollSnapIndex::OnPageChange(int index) {
    // Must come before the cast below: -1 as std::size_t is the largest value, and the loop would
    // go on making dots.
    if (index < 0) return;
    // Catches up with pages added after Build: with 2 dots and index 4 it makes three more, so
    // indexes[4] exists.
    while (indexes.size() <= static_cast<std::size_t>(index))
        if (!MakeDot()) return;
    if (indexes[index]) indexes[index]->SetIsOn(true);
}

TextAnimationUI* TextAnimationUI::SetTextNormal(const std::string& text) {
    if (tmpValue) tmpValue->SetText(text);
    return this;
}

engine::Sequence TextAnimationUI::DoTextAnimation(int64_t startVal, int64_t endVal, float duration,
                                                  const std::string& format,
                                                  std::function<void()> onCompleteCb,
                                                  std::function<void()> onUpdateCb) {
    engine::DOTween::Kill(kTweenId);
    // The overload called next takes no start value; its tween reads curValue through the getter,
    // so this makes the count begin at startVal.
    curValue = startVal;
    return DoTextAnimation(endVal, duration, format, std::move(onCompleteCb), std::move(onUpdateCb));
}

engine::Sequence TextAnimationUI::DoTextAnimation(int64_t endVal, float duration, const std::string& format,
                                                  std::function<void()> onCompleteCb,
                                                  std::function<void()> onUpdateCb) {
    engine::DOTween::Kill(kTweenId);
    engine::Ref<TextAnimationUI> self(this);
    auto step = engine::DOTween::To(
        [self] { return self ? self->curValue : int64_t{0}; },
        [self, format, onUpdateCb](const int64_t& value) {
            if (!self) return;
            // Stored before the text is set, so the count advances even with no text or a failing
            // format. A count from 100 stopped at 140 leaves 140 here, and the next one without a
            // start value goes on from there.
            self->curValue = value;
            if (self->tmpValue) {
                try {
                    self->tmpValue->SetText(engine::FormatText(format, {static_cast<long long>(value)}));
                } catch (const std::exception& error) {
                    // A malformed designer format must not stop the count.
                    engine::Log::Error(std::string("count-up format \"") + format + "\": " + error.what());
                }
            }
            if (onUpdateCb) onUpdateCb();
        },
        endVal, duration);
    auto sequence = engine::DOTween::Sequence().Append(step).SetEase(engine::Ease::Linear).SetId(kTweenId);
    if (onCompleteCb) sequence.OnComplete(std::move(onCompleteCb));
    return sequence;
}

engine::Sequence UnlockAnimation::DoAnimation(float timeScale) {
    engine::Transform* lock = panelLock();
    // The caller still gets a sequence, an empty one, and no sound is played.
    if (!lock) return engine::DOTween::Sequence();
    auto* canvas = lock->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    if (auto* sound = SoundManager::Instance()) sound->Play(kSound);
    engine::Ref<engine::Canvas> added(canvas);
    // The shake takes 1.5 seconds, then the scale and the fade start together. timeScale is the
    // length of the scale step in seconds: at 0.5 the one-second fade is longer and the whole
    // lasts 2.5, at 2 it lasts 3.5.
    auto sequence =
        engine::DOTween::Sequence()
            .Append(engine::DOShakePosition(lock, 1.5f, engine::Vector3(10, 10, 0), 500, 90.0f, false, true)
                        .SetEase(engine::Ease::Linear))
            .Append(engine::DOScale(lock, engine::Vector3(10, 10, 0), timeScale))
            .Join(engine::DOFade(imgLock.Get(), 0.0f, 1.0f));
    // The canvas was added for this animation alone, so it goes when the sequence completes. The
    // lock may have been destroyed by then, taking the canvas with it.
    sequence.OnComplete([added] {
        if (added) engine::DestroyImmediate(added.Get());
    });
    return sequence;
}
