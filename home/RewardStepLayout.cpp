/*
 * Draws a reward ladder as a list of rows and scrolls it to the player's current step. The layout
 * makes or reuses one row per step config and hands each row the ladder; active rows then
 * subscribe to it and redraw themselves when it changes. A claim click goes from the row to the
 * ladder, and the row's callback runs after that. The ladder is held as a raw pointer that neither
 * the rows nor the layout own, so both unsubscribe and let go of it at application quit.
 */
#include "home/RewardStepLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Template.h"
#include "platform/core/TextFormat.h"
#include "shell/SoundManager.h"

// ---------------------------------------------------------------- centring

void ScrollMoveToTarget::OnMoveToCenter(engine::RectTransform* target) {
    // The wait runs as a coroutine on this object, so a request made while it is inactive is
    // dropped.
    if (!target || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(MoveToCenter(engine::Ref<engine::RectTransform>(target)));
}

engine::Routine ScrollMoveToTarget::MoveToCenter(engine::Ref<engine::RectTransform> target) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(0.1);
    // The row may be destroyed during the waits, so the Ref is tested again before use.
    if (target) CenterOnItem(target.Get());
}

namespace {

// The world point of the centre of the rectangle, whatever its pivot.
engine::Vector3 CentreWorld(const engine::RectTransform* rect) {
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector2 pivot = rect->pivot();
    // The offset runs from the pivot to the middle. With a pivot y of 1, a height of 100 and a
    // scale of 1 it is (0.5 - 1) * 100 = -50, so the centre lies 50 below the pivot.
    const engine::Vector3 local =
        rect->localPosition() + engine::Vector3((0.5f - pivot.x) * size.x * rect->localScale().x,
                                                (0.5f - pivot.y) * size.y * rect->localScale().y, 0);
    const engine::Transform* parent = rect->parent();
    // localPosition is in the parent's space, so the parent converts it; without a parent it
    // already is the world position.
    return parent ? parent->TransformPoint(local) : local;
}

bool NearlyZero(float value) {
    return std::fabs(value) <= std::max(1e-6f * std::fabs(value), std::numeric_limits<float>::min() * 8);
}

}  // namespace

engine::Vector3 ScrollMoveToTarget::CenterWorldPos() const {
    return centerTrans ? CentreWorld(centerTrans.Get()) : engine::Vector3();
}

void ScrollMoveToTarget::CenterOnItem(engine::RectTransform* target) {
    if (!target || !_scrollRect || !centerTrans) return;
    engine::ScrollRect* view = _scrollRect.Get();
    auto* own = static_cast<engine::RectTransform*>(view->transform());
    // Both points are brought into the scroll view's own space, so their distance does not depend
    // on where the view stands or how its parents are scaled.
    const engine::Vector3 itemPoint = own->InverseTransformPoint(CentreWorld(target));
    const engine::Vector3 centrePoint = own->InverseTransformPoint(CenterWorldPos());
    const engine::Vector2 d{centrePoint.x - itemPoint.x, centrePoint.y - itemPoint.y};
    engine::RectTransform* content = panelContent ? panelContent.Get() : view->content();
    engine::RectTransform* viewport = view->viewRect();
    if (!content || !viewport) return;
    // The length by which the content exceeds the viewport, which is what a normalized position of
    // 0 to 1 spans.
    const engine::Vector2 room = content->rect().size() - viewport->rect().size();
    const bool scrolls[2] = {view->horizontal, view->vertical};
    const float delta[2] = {d.x, d.y};
    const float spare[2] = {room.x, room.y};
    engine::Vector2 position = view->normalizedPosition();
    float* axes[2] = {&position.x, &position.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Turns a distance into a share of the scroll range. Content of 1000 in a viewport of 400
        // leaves 600; a row 150 below the marker gives 150 / 600 = 0.25, so a vertical position of
        // 1 becomes 0.75. An axis with no range, or one that does not scroll, gets no shift, which
        // also avoids a division by zero.
        const float shift =
            NearlyZero(spare[axis]) ? 0.0f : (scrolls[axis] ? delta[axis] : 0.0f) / spare[axis];
        float next = *axes[axis] - shift;
        // Rows near either end stop at the limit of the range and so may rest off the marker.
        if (view->movementType != engine::ScrollRect::MovementType::Unrestricted)
            next = std::clamp(next, 0.0f, 1.0f);
        *axes[axis] = next;
    }
    view->SetNormalizedPosition(position);
}

// ---------------------------------------------------------------- one row

void RewardStepItem::Awake() {
    if (!btnClaim) return;
    engine::Ref<RewardStepItem> self(this);
    btnClaim->onClick.AddListener(this, [self] {
        if (self) self->ClickClaim();
    });
}

void RewardStepItem::OnEnable() {
    // A row filled while inactive starts listening here; before its first fill it has no ladder to
    // listen to.
    if (datas && config) Subscribe();
}

void RewardStepItem::OnDisable() {
    if (datas) datas->onChangeRewardStep.Remove(this);
}

void RewardStepItem::OnApplicationQuit() {
    if (datas) datas->onChangeRewardStep.Remove(this);
    datas = nullptr;
}

void RewardStepItem::Subscribe() {
    // Keyed by the row, so however many refreshes and claims, the row listens once.
    engine::Ref<RewardStepItem> self(this);
    datas->onChangeRewardStep.Add(this, [self](RewardStepData*) {
        // Any change of the ladder redraws the row, whichever step changed, since the current step
        // and value affect every row's progress.
        if (self) self->ParseData(self->datas, self->config);
    });
}

void RewardStepItem::ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step) {
    // Unsubscribes before the pointer is overwritten; otherwise the old ladder would go on calling
    // this row.
    if (datas && datas != ladder) datas->onChangeRewardStep.Remove(this);
    datas = ladder;
    config = std::move(step);
    if (!datas || !config) return;
    // An inactive row leaves the subscription to OnEnable.
    if (gameObject()->activeInHierarchy()) Subscribe();
    currentStep = datas->currentStep;
    currentValue = datas->currentValue;
    goalValue = datas->GoalValue();
    // Steps count from 0 and are shown from 1, so step 0 reads "1".
    if (txtLevel) txtLevel->SetText(engine::FormatText("{0}", {config->step + 1}));
    if (rewardItem) {
        const RewardConfig* view = config->GetRewardView();
        rewardItem->gameObject()->SetActive(view != nullptr);
        if (view) rewardItem->ParseData(view, false);
    }
    UpdateProgress();
    if (RewardStepData* saved = CurrentRewardStep()) {
        if (panelClaim) panelClaim->SetActive(saved->status == RewardStepStatus::CLAIM);
        if (panelCanClaim) panelCanClaim->SetActive(IsCanClaim());
    }
}

void RewardStepItem::SetCallbackClaimReward(RewardStepClaimCallback callback) {
    _cbOnClaim = std::move(callback);
}

void RewardStepItem::UpdateProgress() {
    if (!progressUI) return;
    float fill = 0;
    if (config) {
        // With the ladder at step 3, a value of 40 and a goal of 100, steps 0 to 2 are full, step
        // 3 is at 0.4 and later steps are empty. A goal of zero gives an empty bar instead of a
        // division by zero.
        if (config->step < currentStep)
            fill = 1;
        else if (config->step == currentStep)
            fill = goalValue != 0 ? static_cast<float>(currentValue) / static_cast<float>(goalValue) : 0;
    }
    progressUI->UpdateFill(fill);
}

RewardStepData* RewardStepItem::CurrentRewardStep() const {
    return datas && config ? datas->GetRewardByStep(config->step) : nullptr;
}

bool RewardStepItem::IsCanClaim() const {
    const RewardStepData* saved = CurrentRewardStep();
    return saved && saved->IsCanClaim(currentStep + 1);
}

void RewardStepItem::ClickClaim() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    // Checked again at the click, because the button itself is not disabled when the step cannot
    // be claimed.
    if (!datas || !config || !IsCanClaim()) return;
    // The claim refreshes every row of the ladder, this one included; keep what the callback needs.
    const std::shared_ptr<const RewardStepConfig> claimed = config;
    RewardStepClaimCallback callback = _cbOnClaim;
    datas->ClaimStep(claimed->step);
    if (callback) callback(*claimed);
}

void RewardStepItem::SetUserInfoStep(engine::Transform* panelUser) {
    if (!panelUser) return;
    // One marker serves the whole list: it moves from row to row, and its position and scale are
    // reset relative to the new parent.
    panelUser->SetParent(transform(), false);
    panelUser->SetLocalPosition({0, 0, 0});
    panelUser->SetLocalScale({1, 1, 1});
}

// ---------------------------------------------------------------- the list

void RewardStepLayout::Awake() {
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

void RewardStepLayout::OnDisable() {
    if (datas) datas->onChangeRewardStep.Remove(this);
}

void RewardStepLayout::OnApplicationQuit() {
    if (datas) datas->onChangeRewardStep.Remove(this);
    datas = nullptr;
}

void RewardStepLayout::SetCallbackClaimReward(RewardStepClaimCallback callback) {
    _cbOnClaim = std::move(callback);
}

void RewardStepLayout::ParseData(RewardStepDatas* ladder) {
    if (datas && datas != ladder) datas->onChangeRewardStep.Remove(this);
    datas = ladder;
    if (!datas) return;
    engine::Ref<RewardStepLayout> self(this);
    datas->onChangeRewardStep.Add(this, [self](RewardStepData* changed) {
        if (self) self->OnChangeRewardStep(changed);
    });
    const auto& configs = datas->Configs();
    for (std::size_t k = 0; k < configs.size(); ++k) {
        // A reused row gets new data but keeps the claim callback it was made with.
        if (k < items.size() && items[k]) {
            items[k]->gameObject()->SetActive(true);
            items[k]->ParseData(datas, configs[k]);
            continue;
        }
        RewardStepItem* row = itemTemplate && panelItem
                                  ? engine::Instantiate(itemTemplate.Get(), panelItem->gameObject())
                                  : nullptr;
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->ParseData(datas, configs[k]);
        row->SetCallbackClaimReward(_cbOnClaim);
        if (k < items.size())
            items[k] = row;
        else
            items.emplace_back(row);
    }
    // Rows left from a longer ladder are hidden, not destroyed: after 10 steps, a ladder of 6
    // hides rows 6 to 9.
    for (std::size_t k = configs.size(); k < items.size(); ++k)
        if (items[k]) items[k]->gameObject()->SetActive(false);
    // Comes last because the current row is found through the configs the rows have just received.
    UpdateCurrentItem();
}

int RewardStepLayout::CurrentStep() const {
    return datas ? datas->currentStep : -1;
}

RewardStepItem* RewardStepLayout::GetCurrentStepItem(int step) const {
    for (const auto& row : items)
        if (row && row->config && row->config->step == step) return row.Get();
    return nullptr;
}

void RewardStepLayout::UpdateCurrentItem() {
    const int step = CurrentStep();
    if (step == -1) return;
    RewardStepItem* row = GetCurrentStepItem(step);
    // Hidden rows keep their old config and can still match the step, so the row must also be
    // switched on.
    if (!row || !row->gameObject()->activeSelf()) return;
    // Centring waits for the layout to settle, while the marker below moves at once.
    if (scroll) scroll->OnMoveToCenter(static_cast<engine::RectTransform*>(row->transform()));
    if (panelUser) row->SetUserInfoStep(panelUser.Get());
}
