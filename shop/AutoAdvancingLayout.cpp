/*
 * Runs the claim slide as one coroutine: it blocks input, switches off automatic layout, moves the
 * items in order and then undoes both. The item's index decides whether its move is tweened or
 * instant.
 */
#include "shop/AutoAdvancingLayout.h"

float AutoAdvancingLayout::GetSpeedOfItem(int step) const {
    if (step >= _itemShowAnim) return 0;
    if (!speedDecreasebyStep) return speed;
    // The result is a duration, so later items move faster: with speed 0.5, step 2 gives 0.5 *
    // 0.81 = 0.405. The floor here is 0.1.
    return std::max(0.1f, speed * static_cast<float>(std::pow(0.9, step)));
}

void AutoAdvancingLayout::SetActiveLayoutsGroup(bool isActive) {
    if (!containerPos) return;
    if (auto* group = containerPos->gameObject()->GetComponent<engine::LayoutGroup>())
        group->SetEnabled(isActive);
    if (auto* fitter = containerPos->gameObject()->GetComponent<engine::ContentSizeFitter>())
        fitter->SetEnabled(isActive);
}

engine::Routine AutoAdvancingLayout::Slide(std::vector<engine::Ref<engine::Transform>> items) {
    sliding_ = true;
    SetActiveLayoutsGroup(false);
    // Places are read before the first move, since an item's old place is the next one's target.
    std::vector<engine::Vector3> slots;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        slots.push_back(items[i] ? items[i]->localPosition() : engine::Vector3());
    BlockerEveryThing::Block(true);
    if (onStartCallback) onStartCallback();
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!items[i]) continue;
        if (static_cast<int>(i) < _itemShowAnim) {
            auto move =
                engine::DOLocalMove(items[i].Get(), slots[i - 1], GetSpeedOfItem(static_cast<int>(i)));
            co_await move.WaitForCompletion();
        } else {
            items[i]->SetLocalPosition(slots[i - 1]);
        }
    }
    if (onCompleteCallback) onCompleteCallback();
    BlockerEveryThing::Block(false);
    SetActiveLayoutsGroup(true);
    sliding_ = false;
}
