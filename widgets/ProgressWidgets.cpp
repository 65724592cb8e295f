/*
 * Turns progress numbers into a bar and its text, and keeps the player-level widget up to date.
 * The two-argument calls of both bar families divide current by total, then go through the virtual
 * one-argument UpdateFill and UpdateProgress, so a subclass changes the drawing by overriding
 * those. The level widget subscribes when enabled and unsubscribes when disabled, and both the
 * level callback and the scene-init signal end in OnUpdateLevel. The red dot is recomputed from
 * the reward ladder each time and never stored.
 */
#include "widgets/ProgressWidgets.h"

#include <algorithm>

#include "data/HomeSceneSignals.h"
#include "data/UserLevelDatas.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextFormat.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/Button.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

std::string ProgressUI::ProgressText(float current, float total) {
    return engine::PlainNumber(current) + "/" + engine::PlainNumber(total);
}

// The inner UpdateFill is a virtual call, so an animated colour bar starts its tween here instead
// of jumping. The fraction isn't clamped: 3 of 4 passes 0.75, and 5 of 4 passes 1.25.
void ProgressUI::UpdateFill(float current, float total) {
    UpdateFill(current / total);
    UpdateProgress(ProgressText(current, total));
}

// For a caller whose label is not the plain ratio; the text is shown as given and need not match
// the fill.
void ProgressUI::UpdateFillAndProgress(float current, float total, const std::string& progress) {
    UpdateFill(current / total);
    UpdateProgress(progress);
}

void ProgressUI::UpdateFill(float fill) {
    if (imgProgress) imgProgress->SetFillAmount(fill);
}

void ProgressUI::UpdateProgress(const std::string& value) {
    if (txtProgress) txtProgress->SetText(value);
}

void ProgressColorUI::UpdateFill(float current, float total) {
    ProgressUI::UpdateFill(current, total);
    currentFill = current / total;
}

void ProgressColorUI::UpdateFillAndProgress(float current, float total, const std::string& progress) {
    ProgressUI::UpdateFillAndProgress(current, total, progress);
    currentFill = current / total;
}

// An animated bar leaves currentFill to the tween, which writes it on each step; a plain bar draws
// the value and records it at once.
void ProgressColorUI::UpdateFill(float fill) {
    if (isAnimate) {
        AnimateColorPorgress(fill);
        return;
    }
    ProgressUI::UpdateFill(fill);
    currentFill = fill;
}

// Returns the running sequence so the caller can chain on it. The lambdas hold a checked Ref,
// because the tween may outlive the bar.
engine::Sequence ProgressColorUI::AnimateColorPorgress(float targetFill) {
    // Two tweens writing the same fill would fight, so the earlier one is stopped first.
    engine::DOTween::Kill(tweenId);
    engine::Ref<ProgressColorUI> self(this);
    auto step = engine::DOTween::To([self] { return self ? self->currentFill : 0.0f; },
                                    [self](const float& value) {
                                        if (!self) return;
                                        // Recording each step keeps currentFill equal to the drawn
                                        // fill: a tween stopped at 0.4 leaves 0.4 for the getter
                                        // of the next one.
                                        self->currentFill = value;
                                        if (self->imgProgress) self->imgProgress->SetFillAmount(value);
                                    },
                                    targetFill, duration);
    // The id sits on the outer sequence, which is what the Kill above looks up on the next call.
    return engine::DOTween::Sequence().Append(step).SetEase(engine::Ease::Linear).SetId(tweenId);
}

void ProgressSliderUI::ShowHandler(bool isShow) {
    if (sliderHandler) sliderHandler->SetActive(isShow);
}

void ProgressSliderUI::UpdateFill(float current, float total) {
    UpdateFill(current / total);
    UpdateProgress(ProgressUI::ProgressText(current, total));
}

void ProgressSliderUI::UpdateFillAndProgress(float current, float total, const std::string& progress) {
    UpdateFill(current / total);
    UpdateProgress(progress);
}

// The fraction is written as the slider's value without scaling, so it fits a slider that runs
// from 0 to 1.
void ProgressSliderUI::UpdateFill(float fill) {
    if (imgProgress) imgProgress->SetValue(fill);
}

void ProgressSliderUI::UpdateProgress(const std::string& value) {
    if (txtProgress) txtProgress->SetText(value);
}

// Without a button on the object the widget only displays and takes no clicks.
void LevelUI::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<LevelUI> self(this);
    button->onClick.AddListener(this, [self] {
        if (self) self->ClickLevel();
    });
}

void LevelUI::OnEnable() {
    engine::Ref<LevelUI> self(this);
    // Remove before Add keeps one subscription per widget, keyed by this, even if an earlier one
    // is still registered.
    UserLevelDatas::onLevelCallback.Remove(this);
    UserLevelDatas::onLevelCallback.Add(this, [self](int32_t level, int64_t exp, int64_t goal) {
        if (self) self->OnUpdateLevel(level, exp, goal);
    });
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->LoadDoneData();
    });
    // A claim in the level reward dialog changes the ladder without changing the level.
    if (UserLevelDatas* track = UserLevelDatas::Instance(); track && track->rewardDatas) {
        track->rewardDatas->onChangeRewardStep.Remove(this);
        track->rewardDatas->onChangeRewardStep.Add(this, [self](RewardStepData*) {
            if (self) self->CheckNoti();
        });
    }
    // Claims made while the widget was disabled reached no handler, so the dot is worked out again
    // here.
    CheckNoti();
}

void LevelUI::OnDisable() {
    UserLevelDatas::onLevelCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    if (UserLevelDatas* track = UserLevelDatas::Instance(); track && track->rewardDatas)
        track->rewardDatas->onChangeRewardStep.Remove(this);
}

// Stops at the first claimable record. A missing track, ladder or list counts as nothing to claim,
// which hides the dot.
bool LevelUI::IsCanClaimReward() {
    const UserLevelDatas* track = UserLevelDatas::Instance();
    const RewardStepDatas* ladder = track ? track->rewardDatas.get() : nullptr;
    if (!ladder || !ladder->rewards) return false;
    for (const auto& record : *ladder->rewards)
        if (record && record->IsCanClaim(ladder->currentStep)) return true;
    return false;
}

void LevelUI::CheckNoti() {
    if (panelNoti) panelNoti->SetActive(IsCanClaimReward());
}

// Pulls the track's current values and feeds them through the same path as the level callback;
// with no track the display stays as it is.
void LevelUI::LoadDoneData() {
    const UserLevelDatas* track = UserLevelDatas::Instance();
    if (track) OnUpdateLevel(track->CurrentLevel(), track->CurrentExp(), track->GoalEXP());
}

void LevelUI::OnUpdateLevel(int level, int64_t currentExp, int64_t totalExp) {
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    // Both sides become floats before the division, since 30 / 120 in integers would give 0 rather
    // than 0.25. A goal of 0 is raised to 1 to avoid dividing by zero.
    const float fill = static_cast<float>(currentExp) / static_cast<float>(std::max<int64_t>(totalExp, 1));
    if (imgProgress) imgProgress->SetFillAmount(fill);
    // A new level can pass a ladder step, so the dot is checked with every level update.
    CheckNoti();
}

void LevelUI::ClickLevel() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (auto* manager = GameManager::Instance()) manager->OnShowDialog<BaseDialog>(kLevelDialog);
}
