#include "features/bags/BagOpenDialogs.h"

#include "platform/core/Routine.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "widgets/UiBind.h"

namespace {
// The queue's subscription on the dialog's closed event.
const int kQueueTag = 0;
engine::Routine ReleaseQueueAfterClose() {
    co_await engine::WaitForEndOfFrame();
    BagHandler::SetDialogShowing(false);
}
void PlaySound(const char* key) {
    if (auto* sound = SoundManager::Instance()) sound->Play(key);
}
}  // namespace

void BagOpenItem::ParseData(const RewardConfig* value, bool isAnimation) {
    RewardItemUI::ParseData(value, isAnimation);
    if (txtName && value) txtName->SetText(value->GetNameReward());
}

void BagOpenDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnOpen, this, &BagOpenDialogs::ClickOpen);
    widgets::Bind(btnDouble, this, &BagOpenDialogs::OnClickDoubleReward);
    widgets::Bind(btnNoDouble, this, &BagOpenDialogs::OnClickNoDoubleReward);
}

void BagOpenDialogs::Present(int32_t bagId, const RewardList& rewards) {
    GameManager* manager = GameManager::Instance();
    BagOpenDialogs* dialog = manager ? manager->OnShowDialog<BagOpenDialogs>(kPath) : nullptr;
    // No dialog (a missing template, or one on screen already, for a bag opened from its slot):
    // the rewards are the player's anyway, and the queue keeps the state it had.
    if (!dialog) return;
    BagHandler::SetDialogShowing(true);
    dialog->ParseData(bagId, rewards);
    // Added once by key and never cleared (this dialog keeps its closed event's listeners): a
    // remove and re-add while the event runs would drop it, as removals land after the run.
    dialog->OnClosed.Add(engine::EventKey::Tag(&kQueueTag), [] {
        // The close is still under way (the manager takes the dialog off its open list after
        // this event): the next bag opens once it is over.
        if (GameManager* gm = GameManager::Instance())
            gm->StartCoroutine(ReleaseQueueAfterClose());
        else
            BagHandler::SetDialogShowing(false);
    });
}

void BagOpenDialogs::AnimationShow() {
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    OnCompleteShow();
}

void BagOpenDialogs::OnCompleteHide() {
    gameObject()->SetActive(false);
    // The queue's handler is kept across shows: it re-adds itself while the event runs.
    OnClosed.Invoke();
}

void BagOpenDialogs::ResetRewardItem() {
    if (!rewardItem) return;
    rewardItem->transform()->SetLocalScale({0, 0, 0});
    if (panelFrom) rewardItem->transform()->SetLocalPosition(panelFrom->localPosition());
}

void BagOpenDialogs::ParseData(int32_t id, const RewardList& list) {
    isCanClick = false;
    isDone = false;
    bagId = id;
    rewards = list;
    cacheRewards = list;
    auto configs = BagConfigs::Instance();
    bagConfig = configs ? configs->GetBagConfigById(id) : nullptr;
    costX2Reward = CostConfig(CostType::ADS, 0, 0);
    if (_tmpCostX2Rewad) _tmpCostX2Rewad->SetText(costX2Reward.GetCost());
    if (_gMultipleUIReward) _gMultipleUIReward->SetActive(false);
    if (!bagConfig) return;
    if (panelSummary) panelSummary->SetLocalPosition({0, 0, 0});
    if (rewardLayout) {
        rewardLayout->ParseData(cacheRewards, true);
        rewardLayout->gameObject()->SetActive(false);
    }
    if (imgBag) imgBag->SetSprite(bagConfig->sprIcon);
    ResetRewardItem();
    if (!imgBag) {
        isCanClick = true;
        return;
    }
    imgBag->transform()->SetLocalPosition({0, -200, 0});
    engine::Ref<BagOpenDialogs> self(this);
    engine::DOTween::Sequence()
        .Append(engine::DOLocalMoveY(imgBag->transform(), 0, 0.2f).SetEase(engine::Ease::OutBack))
        .JoinCallback([] { PlaySound("BoxOpen"); })
        .AppendInterval(1.0f)
        .OnComplete([self] {
            if (self) self->isCanClick = true;
        });
}

void BagOpenDialogs::ClickOpen() {
    if (isDone) {
        OnCloseDialog();
        return;
    }
    if (!isCanClick) return;
    if (rewards.empty()) {
        ShowSummary();
        return;
    }
    const RewardConfig next = rewards.front();
    rewards.erase(rewards.begin());
    isCanClick = false;
    if (!rewardItem) {
        isCanClick = true;
        return;
    }
    rewardItem->ParseData(&next, true);
    ResetRewardItem();
    PlaySound("rewards");
    const engine::Vector3 to = panelTo ? panelTo->localPosition() : engine::Vector3{0, 0, 0};
    engine::Ref<BagOpenDialogs> self(this);
    engine::DOTween::Sequence()
        .Append(engine::DOLocalMove(rewardItem->transform(), to, 0.2f))
        .Join(engine::DOScale(rewardItem->transform(), 1.5f, 0.2f).SetEase(engine::Ease::OutBack))
        .OnComplete([self] {
            if (self) self->isCanClick = true;
        });
}

void BagOpenDialogs::ShowSummary() {
    ResetRewardItem();
    isCanClick = false;
    if (rewardLayout) rewardLayout->gameObject()->SetActive(true);
    engine::Ref<BagOpenDialogs> self(this);
    auto done = [self] {
        if (!self) return;
        self->isCanClick = true;
        if (self->_gMultipleUIReward) self->_gMultipleUIReward->SetActive(true);
    };
    if (!panelSummary) {
        done();
        return;
    }
    engine::DOLocalMoveY(panelSummary.Get(), 700, 0.5f).OnComplete(done);
}

void BagOpenDialogs::OnClickDoubleReward() {
    engine::Ref<BagOpenDialogs> self(this);
    costX2Reward.Use("Popup_Bag_X2", [self](bool ok) {
        if (!ok || !self) return;
        const RewardList copy = self->cacheRewards;
        RewardConfig::GetUIFinalListReward(copy, "X2_Win");
        if (self->rewardLayout)
            self->rewardLayout->ParseData(RewardConfig::CombineListRewards(self->cacheRewards, copy), true);
        self->isDone = true;
        if (self->_gMultipleUIReward) self->_gMultipleUIReward->SetActive(false);
    });
}

void BagOpenDialogs::OnClickNoDoubleReward() {
    isDone = true;
    if (_gMultipleUIReward) _gMultipleUIReward->SetActive(false);
    OnCloseDialog();
}
