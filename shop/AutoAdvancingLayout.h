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
    float speed = 0.5f;
    bool speedDecreasebyStep = false;
    int _itemShowAnim = 5;
    std::function<void()> onStartCallback;
    std::function<void()> onCompleteCallback;

    FIELDS(AutoAdvancingLayout, engine::Behaviour, containerPos, speed, speedDecreasebyStep, _itemShowAnim)

    // Item 0 leaves and is not moved; items 1.. take the places of the ones before them.
    template <class T>
    void MoveItems(const std::vector<T*>& items, std::function<void()> onStart,
                   std::function<void()> onComplete) {
        std::vector<engine::Ref<engine::Transform>> moved;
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
    std::vector<engine::Ref<engine::RectTransform>> positions;
    std::vector<engine::Ref<engine::Image>> directives;
    std::vector<T*> items;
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
        _lastIndex = std::min(_currentIndex + static_cast<int>(positions.size()) - 1,
                              static_cast<int>(items.size()) - 1);
        for (int i = _currentIndex; i <= _lastIndex; ++i)
            displayQueue.push_back(items[static_cast<std::size_t>(i)]);
    }

    virtual void CleanUpQueue() { displayQueue.clear(); }

    virtual void Populate(bool isFirst, bool isDiscardPlaceholder, float speed, float delay) {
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
            _scrollerHorizontalState = scroller->horizontal;
            _scrollerVerticalState = scroller->vertical;
            scroller->horizontal = scroller->vertical = false;
        }
        this->StartCoroutine(CoroutinePopulate(isFirst, speed, delay));
    }

    virtual engine::Routine CoroutinePopulate(bool isFirstPopulation, float speed, float delay) {
        isPopulating = true;
        if (!isFirstPopulation) DisplayNextItem();
        int place = 0;
        for (T* item : displayQueue) {
            const std::size_t slot = static_cast<std::size_t>(_currentIndex + place++);
            if (!item || slot >= positions.size() || !positions[slot]) continue;
            item->gameObject()->SetActive(true);
            auto tween = engine::DOLocalMove(item->transform(), positions[slot]->localPosition(), speed)
                             .SetDelay(delay);
            co_await tween.WaitForCompletion();
        }
        OnCompletePopulate();
    }

    virtual void OnCompletePopulate() {
        isPopulating = false;
        if (scroller) {
            scroller->horizontal = _scrollerHorizontalState;
            scroller->vertical = _scrollerVerticalState;
        }
        if (onCompletePopulateCallback) onCompletePopulateCallback(_currentIndex);
    }

    virtual void DisplayDirectives(int lastIndex, bool isActive) {
        for (int i = 0; i < lastIndex && i < static_cast<int>(directives.size()); ++i)
            if (directives[static_cast<std::size_t>(i)])
                directives[static_cast<std::size_t>(i)]->gameObject()->SetActive(isActive);
    }

    virtual void DisplayNextItem() {
        const int next = _lastIndex + 1;
        if (next >= static_cast<int>(items.size())) return;
        _lastIndex = next;
        T* item = items[static_cast<std::size_t>(next)];
        if (!item) return;
        if (engine::RectTransform* entry = GetEntryPoint())
            item->transform()->SetLocalPosition(entry->localPosition());
        displayQueue.push_back(item);
    }
};
