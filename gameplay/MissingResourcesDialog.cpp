/*
 * Fills a dialog with the missing rewards and their one price, and turns a paid click into claimed
 * rewards. ShowDialog obtains the dialog from the game manager and hands the data to ParseData,
 * which stores it because the purchase comes later, at a click. Awake routes that click to
 * Button_BuyResource, which starts the payment and leaves the claims and the caller's callback to
 * the payment's own callback.
 */
#include "gameplay/MissingResourcesDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

MissingResourcesDialog* MissingResourcesDialog::ShowDialog(const CostConfig& costConfig,
                                                           const RewardList& missingResources,
                                                           const std::string& where,
                                                           std::function<void()> onBuySuccessCallback) {
    GameManager* manager = GameManager::Instance();
    // Null when there is no manager or it gives no dialog; the callback is then dropped and will
    // not run.
    MissingResourcesDialog* dialog = manager ? manager->OnShowDialog<MissingResourcesDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(costConfig, missingResources, where, std::move(onBuySuccessCallback));
    return dialog;
}

void MissingResourcesDialog::Awake() {
    engine::Ref<MissingResourcesDialog> self(this);
    if (btnBuy)
        btnBuy->onClick.AddListener(this, [self] {
            if (self) self->Button_BuyResource();
        });
    // ParseData clones this template, so it stays hidden itself; the clones are switched on as
    // they are filled.
    if (resourceItemPf) resourceItemPf->gameObject()->SetActive(false);
}

void MissingResourcesDialog::ParseData(const CostConfig& cost, const RewardList& missing,
                                       const std::string& place, std::function<void()> onBuySuccessCallback) {
    costConfig = cost;
    missingResources = missing;
    where = place;
    onBuySucessCallback = std::move(onBuySuccessCallback);
    if (tmpCost) tmpCost->SetText(costConfig.GetCost());
    for (std::size_t i = 0; i < missingResources.size(); ++i) {
        // Rows are built on demand: with 2 rows kept from an earlier show and 3 rewards, i = 2
        // builds one more.
        if (i >= resourceItems.size()) {
            ResourceItem* row = resourceItemPf && itemContent
                                    ? engine::Instantiate(resourceItemPf.Get(), itemContent->gameObject())
                                    : nullptr;
            if (!row) break;
            resourceItems.emplace_back(row);
        }
        ResourceItem* row = resourceItems[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        const RewardConfig& reward = missingResources[i];
        if (row->itemIcon) row->itemIcon->SetSprite(reward.GetSpriteIconReward());
        if (row->tmpAmount) row->tmpAmount->SetText(reward.GetRewardValue());
    }
    // Rows left over from a longer list are hidden, not destroyed: going from 3 rewards to 1 hides
    // rows 1 and 2.
    for (std::size_t i = missingResources.size(); i < resourceItems.size(); ++i)
        if (ResourceItem* row = resourceItems[i].Get()) row->gameObject()->SetActive(false);
}

void MissingResourcesDialog::Button_BuyResource() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    const std::string suffix =
        missingResources.empty() ? std::string() : "_" + missingResources.front().GetNameRewardNoLanguage();
    if (!costConfig.IsCanUse()) return;
    // The payment may finish after the dialog is gone, so its callback tests this reference before
    // touching members.
    engine::Ref<MissingResourcesDialog> self(this);
    costConfig.Use(where, [self, suffix](bool paid) {
        if (!paid || !self) return;
        for (const RewardConfig& reward : self->missingResources)
            reward.ClaimReward("Missing_booster" + suffix);
        if (self->onBuySucessCallback) self->onBuySucessCallback();
    });
}
