/*
 * Fills the level reward ladder, its unlock icons and the level-up dialog from level data.
 * LevelRewardDialogs reloads the ladder each time it is shown, and each step adds its unlock part
 * on top of the base item. LevelUpDialogs holds its continue button back until a short time after
 * its show animation.
 */
#include "home/LevelRewardDialogs.h"

#include "data/UserLevelDatas.h"
#include "shell/InfoDialogs.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

void LevelUnlockItem::ParseData(const UnlockLevelConfig* config) {
    // Without a config or an icon, the current sprite stays as it is.
    if (!config || !imgIcon) return;
    imgIcon->SetSprite(config->sprIcon);
}

void LevelRewardStepItem::ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step) {
    RewardStepItem::ParseData(ladder, step);
    // A step of another kind gives null here and is left with what the base class filled in.
    const auto* level = dynamic_cast<const LevelConfig*>(step.get());
    if (!level || !levelUnlockUI) return;
    levelUnlockUI->gameObject()->SetActive(level->IsHaveUnlock());
    // Points into the step itself, so it is valid only as long as the step is.
    levelUnlockUI->ParseData(&level->unlocks);
}

void LevelRewardDialogs::Awake() {
    BaseDialog::Awake();
    engine::Ref<LevelRewardDialogs> self(this);
    if (btnHowToLevelUp)
        btnHowToLevelUp->onClick.AddListener(this, [self] {
            if (self) self->ClickHowToLevelUp();
        });
    if (btnInfo)
        btnInfo->onClick.AddListener(this, [self] {
            if (self) self->ClickInfo();
        });
}

void LevelRewardDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Runs after the base has handled the show, and takes its data from UserLevelDatas rather than
    // from showData.
    ParseData();
}

void LevelRewardDialogs::ParseData() {
    UserLevelDatas* level = UserLevelDatas::Instance();
    // The ladder is lent as a raw pointer; UserLevelDatas keeps ownership.
    if (rewardLayout && level) rewardLayout->ParseData(level->rewardDatas.get());
}

void LevelRewardDialogs::ClickHowToLevelUp() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    InfoDialogs::ShowDialog(LanguageManager::GetString("LEVEL_DESCIPTION_TITLE", LanguageCategory::Feature),
                            LanguageManager::GetString("LEVEL_DESCIPTION", LanguageCategory::Feature));
}

void LevelUpDialogs::ParseData(int level, const RewardList& rewards) {
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    if (rewardLayout) rewardLayout->ParseData(rewards, true);
}

void LevelUpDialogs::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // The one-second count starts when the show animation ends, not when the dialog opens.
    StartCoroutine(AllowCloseLater());
}

engine::Routine LevelUpDialogs::AllowCloseLater() {
    co_await engine::WaitForSeconds(1.0f);
    isCanCloseDialogs = true;
}

// A tap before the wait is over is dropped, not remembered, so the player must tap again.
void LevelUpDialogs::ClickContinue() {
    if (isCanCloseDialogs) OnCloseDialog();
}
