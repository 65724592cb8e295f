/*
 * Draws the home chest button from UserChestPointDatas and handles its tap. The icon waits for the
 * scene-init signal, then listens to the reward ladder and redraws on each step change. A tap
 * claims when a step is claimable; otherwise it opens the contents dialog for the bag shown. Icon
 * and dialog keep no copy of the points, so both read the shared data again at each parse.
 */
#include "features/bags/PointChest.h"

#include "data/HomeSceneSignals.h"
#include "data/UserChestPointDatas.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "widgets/UiBind.h"

namespace {
// Null for a missing reward, a reward that is not a bag, or bag configs that are not there;
// ClickClaim then opens nothing.
const BagConfig* BagOf(const RewardConfig* reward) {
    if (!reward || reward->type != RewardType::Bag) return nullptr;
    auto configs = BagConfigs::Instance();
    return configs ? configs->GetBagConfigById(reward->id) : nullptr;
}
}  // namespace

const RewardConfig* PointChestIcon::ShownReward() {
    UserChestPointDatas* chest = UserChestPointDatas::Instance();
    if (!chest) return nullptr;
    RewardStepData* step = chest->IsCanClaim() ? chest->GetCanReward() : chest->CurrentStepData();
    return step && step->config ? step->config->GetRewardView() : nullptr;
}

void PointChestIcon::Awake() {
    widgets::Bind(btnClaim, this, &PointChestIcon::ClickClaim);
}

void PointChestIcon::OnEnable() {
    engine::Ref<PointChestIcon> self(this);
    // Removing first keeps a single scene-init handler for this icon, even if it is enabled again
    // with one still registered.
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (!self) return;
        if (UserChestPointDatas* chest = UserChestPointDatas::Instance())
            if (RewardStepDatas* ladder = chest->RewardStepData())
                ladder->onChangeRewardStep.Add(self.Get(), [self](RewardStepData* data) {
                    if (self) self->OnChangeStepData(data);
                });
        self->ParseData();
    });
}

void PointChestIcon::OnDisable() {
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    if (UserChestPointDatas* chest = UserChestPointDatas::Instance())
        if (RewardStepDatas* ladder = chest->RewardStepData()) ladder->onChangeRewardStep.Remove(this);
}

void PointChestIcon::OnChangeStepData(RewardStepData*) {
    ParseData();
}

void PointChestIcon::ParseData() {
    UserChestPointDatas* chest = UserChestPointDatas::Instance();
    if (!chest) return;
    const bool claim = chest->IsCanClaim();
    if (panelClaim) panelClaim->SetActive(claim);
    // Without a reward to show, the icon keeps the sprite it had.
    if (const RewardConfig* shown = ShownReward(); shown && imgICon)
        imgICon->SetSprite(shown->GetSpriteIconReward());
    if (!progress) return;
    // The bar and the claim panel swap places: one is hidden while the other shows. The bar still
    // gets its values while hidden.
    progress->gameObject()->SetActive(!claim);
    progress->UpdateFill(chest->GetFill());
    progress->UpdateProgress(chest->GetProgress());
}

void PointChestIcon::ClickClaim() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    UserChestPointDatas* chest = UserChestPointDatas::Instance();
    if (!chest) return;
    if (chest->IsCanClaim()) {
        // Redraws only after a successful claim, and returns either way, so a tap on a claimable
        // chest does not open the dialog.
        if (chest->ClaimReward()) ParseData();
        return;
    }
    const BagConfig* bag = BagOf(ShownReward());
    if (!bag) return;
    GameManager* manager = GameManager::Instance();
    auto* dialog =
        manager ? manager->OnShowDialog<PointChestDialogs>(PointChestDialogs::kPointPath) : nullptr;
    if (dialog) dialog->ParseData(bag);
}

void PointChestDialogs::ParseData(const BagConfig* bagConfig) {
    // The base fills in the bag's contents first; the points bar and claim panel are added on top,
    // and are left alone when there is no chest data.
    BagDialogs::ParseData(bagConfig);
    UserChestPointDatas* chest = UserChestPointDatas::Instance();
    if (!chest) return;
    const bool claim = chest->IsCanClaim();
    if (progressUI) {
        progressUI->gameObject()->SetActive(!claim);
        progressUI->UpdateFill(chest->GetFill());
        progressUI->UpdateProgress(chest->GetProgress());
    }
    if (panelClaim) panelClaim->SetActive(claim);
}
