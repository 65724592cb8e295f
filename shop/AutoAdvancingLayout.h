/*
 * Plays two kinds of item movement with coroutines and tweens. MoveItems turns its items into
 * transforms and hands them to Slide, which then runs on its own. ForwardItemLayout keeps a queue
 * of visible items: Init and SetUpPositions prepare the lists, Populate(true) fills the queue, and
 * later Populate calls drop the front item and shift the rest. CoroutinePopulate starts the moves,
 * ForwardItem chains the hops, and OnCompletePopulate reports the current index. CleanUpQueue
 * stops a running pass and puts the queued items back at the entry point.
 */
#pragma once
// The slide of an offer ladder after a claim: the claimed item leaves and the items behind it move
// forward one place each, one after another, with input blocked meanwhile. ForwardItemLayout<T>
// is the richer base that walks items in from an entry point position by position; the package
// row layout derives from it. Both sit on the ladder's container and are owned by its object.
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/BlockerEveryThing.h"

class AutoAdvancingLayout : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> containerPos;
    // Seconds per tweened move, so a larger value is slower.
    float speed = 0.5f;
    // When set, each step takes 0.9 of the time of the step before, down to the floor in
    // GetSpeedOfItem.
    bool speedDecreasebyStep = false;
    // The first index that jumps instead of sliding: with 5, items 1 to 4 are tweened and those
    // from 5 on are placed at once.
    int _itemShowAnim = 5;
    std::function<void()> onStartCallback;
    std::function<void()> onCompleteCallback;

    FIELDS(AutoAdvancingLayout, engine::Behaviour, containerPos, speed, speedDecreasebyStep, _itemShowAnim)

    // Item 0 leaves and is not moved; items 1.. take the places of the ones before them.
    template <class T>
    void MoveItems(const std::vector<T*>& items, std::function<void()> onStart,
                   std::function<void()> onComplete) {
        std::vector<engine::Ref<engine::Transform>> moved;
        // A null item keeps its entry, so the indexes still pair with the places; Slide skips it.
        for (T* item : items) moved.emplace_back(item ? item->transform() : nullptr);
        onStartCallback = std::move(onStart);
        onCompleteCallback = std::move(onComplete);
        if (moved.empty()) return;
        StartCoroutine(Slide(std::move(moved)));
    }

    float GetSpeedOfItem(int step) const;
    void SetActiveLayoutsGroup(bool isActive);
    // Whether a slide is running (input is blocked meanwhile).
    bool isSliding() const { return sliding_; }

private:
    engine::Routine Slide(std::vector<engine::Ref<engine::Transform>> items);
    bool sliding_ = false;
};

template <class T>
class ForwardItemLayout : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> entryPoint;
    engine::Ref<engine::ScrollRect> scroller;
    // Target rectangles by index; SetUpPositions adds placeholders when there are fewer of them
    // than items.
    std::vector<engine::Ref<engine::RectTransform>> positions;
    std::vector<engine::Ref<engine::Image>> directives;
    // Plain pointers, not deleted here; a null entry is skipped.
    std::vector<T*> items;
    // The items on show, from the current one at the front to the one at _lastIndex.
    std::deque<T*> displayQueue;
    bool isPopulating = false;
    int _currentIndex = 0;
    int _lastIndex = 0;
    bool _scrollerHorizontalState = false;
    bool _scrollerVerticalState = false;
    std::function<void(int)> onCompletePopulateCallback;

    virtual void Init(std::vector<T*> source, int currentStep) {
        items = std::move(source);
        _currentIndex = currentStep;
    }
    void AssignOnCompletePopulateCallback(std::function<void(int)> callback) {
        onCompletePopulateCallback = std::move(callback);
    }
    void UnAssignCompletePopulateCallback() { onCompletePopulateCallback = nullptr; }
    virtual engine::RectTransform* GetEntryPoint() { return entryPoint.Get(); }

    // Keeps the positions already present and creates just the missing ones: 3 positions and 5
    // items add 2 placeholders, sized like the first item. Positions before _currentIndex are
    // hidden.
    virtual void SetUpPositions(engine::RectTransform* container) {
        if (items.empty() || !container || !items.front()) return;
        auto* first = dynamic_cast<engine::RectTransform*>(items.front()->transform());
        for (std::size_t i = positions.size(); i < items.size(); ++i) {
            engine::GameObject* holder = engine::CreateUIObject("placeholder", container->gameObject());
            engine::RectTransform* rect = engine::EnsureRectTransform(holder);
            if (first && rect) rect->SetSizeDelta(first->sizeDelta());
            positions.emplace_back(rect);
        }
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i]) positions[i]->gameObject()->SetActive(static_cast<int>(i) >= _currentIndex);
    }

    virtual void SetUpQueue() {
        if (_currentIndex >= static_cast<int>(items.size())) return;
        // With _currentIndex 2, 3 positions and 10 items, the last index is min(4, 9) = 4, so
        // items 2, 3 and 4 are queued.
        _lastIndex = std::min(_currentIndex + static_cast<int>(positions.size()) - 1,
                              static_cast<int>(items.size()) - 1);
        for (int i = _currentIndex; i <= _lastIndex; ++i)
            displayQueue.push_back(items[static_cast<std::size_t>(i)]);
    }

    virtual void CleanUpQueue() {
        if (displayQueue.empty()) return;
        // The coroutine and the tweens are stopped before the items are moved back; otherwise a
        // late hop could reparent them again.
        if (populating_) this->StopCoroutine(populating_);
        populating_ = {};
        isPopulating = false;
        for (T* item : displayQueue) {
            if (!item) continue;
            engine::DOKill(item->transform());
            if (engine::RectTransform* entry = GetEntryPoint()) item->transform()->SetParent(entry, false);
            item->transform()->SetLocalPosition(engine::Vector3());
            item->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            item->gameObject()->SetActive(false);
        }
        displayQueue.clear();
        for (auto& marker : directives)
            if (marker) marker->gameObject()->SetActive(false);
    }

    virtual void Populate(bool isFirst, bool isDiscardPlaceholder, float speed, float delay) {
        // A call during a running pass is ignored, since the queue and the saved scroller flags
        // belong to that pass.
        if (isPopulating) return;
        if (isFirst) {
            SetUpQueue();
        } else if (!displayQueue.empty()) {
            T* front = displayQueue.front();
            displayQueue.pop_front();
            if (front) front->gameObject()->SetActive(false);
            if (isDiscardPlaceholder && _currentIndex < static_cast<int>(positions.size()) &&
                positions[_currentIndex])
                positions[_currentIndex]->gameObject()->SetActive(false);
            ++_currentIndex;
        }
        if (scroller) {
            // Saved before locking, so that OnCompletePopulate can restore scrolling as it was.
            _scrollerHorizontalState = scroller->horizontal;
            _scrollerVerticalState = scroller->vertical;
            scroller->horizontal = scroller->vertical = false;
        }
        populating_ = this->StartCoroutine(CoroutinePopulate(isFirst, speed, delay));
    }

    // The queue fills the last positions, front item furthest: it walks in from position 0 on the
    // first population and jumps to its new place on later ones.
    virtual engine::Routine CoroutinePopulate(bool isFirstPopulation, float speed, float delay) {
        // Nothing to show still completes, so that the scroller locked by Populate is let go.
        if (displayQueue.empty()) {
            OnCompletePopulate();
            co_return;
        }
        isPopulating = true;
        // Counted down before use: 4 positions and 3 queued items give places 3, 2 and 1.
        int endPosition = static_cast<int>(positions.size());
        engine::Ref<T> last;
        engine::Ref<engine::RectTransform> lastEnd;
        // A copy, because the queue can change while the coroutine is suspended.
        const std::vector<T*> queued(displayQueue.begin(), displayQueue.end());
        for (T* item : queued) {
            if (!item) continue;
            item->gameObject()->SetActive(true);
            if (endPosition - 1 < 0) continue;
            --endPosition;
            ForwardItem(item, isFirstPopulation ? 0 : endPosition, endPosition, speed, delay);
            last = item;
            lastEnd = positions[static_cast<std::size_t>(endPosition)];
            co_await engine::WaitForSeconds(speed + delay);
        }
        if (!isFirstPopulation) DisplayNextItem();
        // Being parented to its last position marks the end of the final item's hops. The wait
        // also ends if either object is gone.
        if (last && lastEnd)
            co_await engine::WaitUntil([last, lastEnd] {
                return !last || !lastEnd || last->transform()->parent() == lastEnd.Get();
            });
        // One marker for each gap between neighbours: 3 queued items show 2.
        DisplayDirectives(static_cast<int>(displayQueue.size()) - 1, true);
        // Cleared before the completion callback, which may call Populate and store a new handle
        // here.
        populating_ = {};
        OnCompletePopulate();
    }

    // One hop to position `next` after `delay`, then on to `end`, where the item settles under that
    // position's rectangle.
    void ForwardItem(T* item, int next, int end, float speed, float delay) {
        if (!item || next < 0 || next >= static_cast<int>(positions.size())) return;
        engine::RectTransform* target = positions[static_cast<std::size_t>(next)].Get();
        if (!target) return;
        // The tween may finish after the layout or the item is destroyed, so both are held as
        // checked references.
        engine::Ref<ForwardItemLayout<T>> self(this);
        engine::Ref<T> moving(item);
        engine::DOMove(item->transform(), target->position(), speed)
            .SetDelay(delay)
            .OnComplete([self, moving, next, end, speed, delay] {
                if (!self || !moving) return;
                // From next 0 to end 2 this makes three tweens, to places 0, 1 and 2, each with
                // its own delay.
                if (next + 1 <= end) {
                    self->ForwardItem(moving.Get(), next + 1, end, speed, delay);
                    return;
                }
                if (engine::RectTransform* place = self->positions[static_cast<std::size_t>(end)].Get())
                    moving->transform()->SetParent(place);
            });
    }

    virtual void OnCompletePopulate() {
        // Cleared before the callback, so that the callback may start the next Populate.
        isPopulating = false;
        if (scroller) {
            scroller->horizontal = _scrollerHorizontalState;
            scroller->vertical = _scrollerVerticalState;
        }
        if (onCompletePopulateCallback) onCompletePopulateCallback(_currentIndex);
    }

    // lastIndex is exclusive and is also limited by the number of markers; an empty queue passes
    // -1 and changes nothing.
    virtual void DisplayDirectives(int lastIndex, bool isActive) {
        for (int i = 0; i < lastIndex && i < static_cast<int>(directives.size()); ++i)
            if (directives[static_cast<std::size_t>(i)])
                directives[static_cast<std::size_t>(i)]->gameObject()->SetActive(isActive);
    }

    // Adds the next item while some remain. Once the list has run out, the queue gets shorter and
    // the marker after its last item is hidden instead: 2 queued items hide marker 1.
    virtual void DisplayNextItem() {
        if (_lastIndex < static_cast<int>(items.size()) - 1) {
            ++_lastIndex;
            T* item = items[static_cast<std::size_t>(_lastIndex)];
            if (item) item->gameObject()->SetActive(true);
            displayQueue.push_back(item);
            return;
        }
        const int marker = static_cast<int>(displayQueue.size()) - 1;
        if (marker >= 0 && marker < static_cast<int>(directives.size()) &&
            directives[static_cast<std::size_t>(marker)])
            directives[static_cast<std::size_t>(marker)]->gameObject()->SetActive(false);
    }

private:
    engine::Coroutine populating_;
};
