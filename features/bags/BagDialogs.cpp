/*
 * Turns a bag's config into reward rows and texts, and drives the dialog of a bag held in a slot.
 * A bag id is resolved to a config, whose rewards are split into a common and a guaranteed list,
 * and both are drawn through one pool of reusable rows; price buttons come separately through
 * ParseAction. The slot dialog builds on this, picks its buttons by the bag's state and sends
 * clicks to UserBagDatas. It listens for bag changes while enabled and redraws from them.
 */
#include "features/bags/BagDialogs.h"

#include <cmath>

#include "data/PrivilegeBoostHandler.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "shop/ShopDialogs.h"
#include "widgets/Shown.h"
#include "widgets/UiBind.h"

namespace {
using widgets::Show;
// The shortest text of a float, as the engine's default number form writes it.
std::string FloatText(float value) {
    return engine::FormatText("{0}", {value});
}
}  // namespace

// The boost is a fraction and is shown as a percentage: 0.25 becomes 25 and adds "(+ 25%)"
// straight after the name.
std::string BagRewardNameText(const BagRewardConfig& row) {
    const std::string name = row.GetNameReward();
    const float boost = row.GetRatioBonusUI();
    // Written as a negated test so that NaN, like zero and negative boosts, gives the plain name.
    if (!(boost > 0)) return name;
    return engine::FormatText("{0}(+ {1}%)", {name, FloatText(boost * 100.0f)});
}

std::string BagRewardValueText(const BagRewardConfig& row) {
    // A range needs a maximum of at least 1 that differs from the minimum: 10 and 20 are joined by
    // a dash, while 5 and 5 fall through to the single value.
    if (row.maxValue >= 1 && row.maxValue != row.minValue)
        return GameUtils::ToIddleUnitString(row.minValue) + " - " +
               GameUtils::ToIddleUnitString(row.maxValue);
    return row.GetRewardValue();
}

// Folds the guaranteed amounts into the generic card row, the CardTier row with id 0. With
// guaranteed rows of 3 and 2 and a generic value of 10, that row shows 15. Without a generic row
// the sum appears nowhere in this list.
std::vector<BagRewardConfig> GetBagRewardTotal(const BagConfig& config) {
    int64_t guaranteed = 0;
    for (const BagRewardConfig& g : config.quaranteeReward) guaranteed += g.value;
    std::vector<BagRewardConfig> out;
    for (const BagRewardConfig& row : config.rewards) {
        if (row.type == RewardType::CardTier && row.id != 0) continue;
        // Changes go to a copy because the config is shared and must keep its real drop rate and
        // value.
        BagRewardConfig copy = row;
        copy.dropRate = 0;
        if (row.type == RewardType::CardTier) copy.value += guaranteed;
        out.push_back(copy);
    }
    return out;
}

std::vector<BagRewardConfig> GetBagRewardQuarantee(const BagConfig& config) {
    return config.quaranteeReward;
}

// ---------------------------------------------------------------- rows

void BagRewardItem::ParseData(const BagRewardConfig& reward) {
    if (imgIcon) imgIcon->SetSprite(reward.GetSpriteIconReward());
    if (txtName) txtName->SetText(BagRewardNameText(reward));
    if (txtValue) txtValue->SetText(BagRewardValueText(reward));
}

namespace {
// Reuses rows by position and creates one only where none exists. With five rows and a list of
// three, rows 0 to 2 are refilled and shown while 3 and 4 stay hidden.
void FillRowList(std::vector<engine::Ref<BagRewardItem>>& rows,
                 const engine::AssetRef<engine::Template>& prototype, engine::GameObject* parent,
                 const std::vector<BagRewardConfig>& list) {
    // Everything is hidden first, so rows from a longer earlier list cannot remain below the new
    // ones.
    for (auto& row : rows)
        if (row) row->gameObject()->SetActive(false);
    auto made = prototype.Get();
    for (std::size_t k = 0; k < list.size(); ++k) {
        // An entry inside the list can be null as well; it is replaced in place so that row k
        // still matches reward k.
        if (k >= rows.size() || !rows[k]) {
            BagRewardItem* item = made && parent ? made->Instantiate<BagRewardItem>(parent) : nullptr;
            // Reached when the template or the parent is missing. Filling stops here, and the rows
            // already filled stay visible.
            if (!item) {
                engine::Log::Error("No bag reward row template at \"" + prototype.path() + "\"");
                return;
            }
            if (k < rows.size())
                rows[k] = item;
            else
                rows.emplace_back(item);
        }
        rows[k]->gameObject()->SetActive(true);
        rows[k]->ParseData(list[k]);
    }
}
}  // namespace

BagDetailLayout* BagDetailLayout::SetChestInfo(const BagConfig* bagConfig) {
    // Returns the layout even when there is no config, so calls can be chained; the previous
    // picture and name then stay.
    if (!bagConfig) return this;
    if (_imgChest) _imgChest->SetSprite(bagConfig->sprIcon);
    if (_tmpChestName) _tmpChestName->SetText(bagConfig->bagName);
    return this;
}

BagDetailLayout* BagDetailLayout::ParseListReward(const std::vector<BagRewardConfig>& rewards) {
    FillRowList(items, rowTemplate, panelItem ? panelItem->gameObject() : gameObject(), rewards);
    return this;
}

// ---------------------------------------------------------------- base dialog

void BagDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnClose, this, &BagDialogs::ClickCloseDialog);
}

void BagDialogs::ParseData(int32_t bagId) {
    auto configs = BagConfigs::Instance();
    const BagConfig* config = nullptr;
    // An unknown id changes nothing: the dialog keeps the bag it showed before.
    if (configs && configs->TryGetBagConfig(bagId, config)) ParseData(config);
}

void BagDialogs::FillRows(std::vector<engine::Ref<BagRewardItem>>& rows, engine::Transform* parent,
                          const std::vector<BagRewardConfig>& list) {
    FillRowList(rows, rowTemplate, parent ? parent->gameObject() : gameObject(), list);
}

void BagDialogs::ParseData(const BagConfig* config) {
    // Only the pointer is kept, so the config must outlive its use here. A null config clears the
    // pointer but leaves the widgets as they were.
    bagConfig = config;
    if (!config) return;
    if (tmpBagName) tmpBagName->SetText(config->bagName);
    if (imgicon) imgicon->SetSprite(config->sprIcon);
    FillRows(items, panelCommon.Get(), GetBagRewardTotal(*config));
    const std::vector<BagRewardConfig> guaranteed = GetBagRewardQuarantee(*config);
    Show(panelRare, !guaranteed.empty());
    // Runs for an empty list too, which hides the guaranteed rows of the previous bag.
    FillRows(quaranteeItems, panelQuaranteeItems.Get(), guaranteed);
}

CostButton* BagDialogs::GetCostButtonByType(CostType type) const {
    for (const auto& button : buttons)
        if (button && button->type == type) return button.Get();
    return nullptr;
}

// Only turns buttons on; OnCompleteHide turns them off again between shows. A cost whose type has
// no button is skipped.
void BagDialogs::ParseAction(const std::vector<CostConfig>& costs) {
    Show(panelBot, !costs.empty());
    for (const CostConfig& cost : costs) {
        CostButton* button = GetCostButtonByType(cost.type);
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->ParseData(cost);
    }
}

void BagDialogs::OnCompleteHide() {
    for (auto* list : {&items, &quaranteeItems})
        for (auto& row : *list)
            if (row) row->gameObject()->SetActive(false);
    for (auto& button : buttons)
        if (button) button->gameObject()->SetActive(false);
    BaseDialog::OnCompleteHide();
}

// ---------------------------------------------------------------- slot's detail

void BagDetailDialogs::Awake() {
    BagDialogs::Awake();
    if (btUnlock) widgets::Bind(btUnlock->_btn, this, &BagDetailDialogs::ClickUnlock);
    if (btUnlockNow) widgets::Bind(btUnlockNow->_btn, this, &BagDetailDialogs::ClickOpenNow);
    if (btWatch) widgets::Bind(btWatch->_btn, this, &BagDetailDialogs::ClickWatchSkip);
    if (btOpen) widgets::Bind(btOpen->_btn, this, &BagDetailDialogs::ClickOpen);
}

void BagDetailDialogs::OnEnable() {
    BagDialogs::OnEnable();
    // The listener is keyed by this, which lets OnDisable remove exactly this one, and it tests
    // the captured Ref before using the dialog.
    engine::Ref<BagDetailDialogs> self(this);
    UserBagDatas::onChangeBagCallback.Add(this, [self](UserBagData* bag) {
        if (self) self->OnChangeBag(bag);
    });
}

void BagDetailDialogs::OnDisable() {
    UserBagDatas::onChangeBagCallback.Remove(this);
    BagDialogs::OnDisable();
}

void BagDetailDialogs::OnChangeBag(UserBagData* bag) {
    // While a bag is held, only changes to its own slot count: with slot 2 on show, a change in
    // slot 1 is ignored. With no bag held, any change is taken up.
    if (!bagData || (bag && bag->slotIndex == bagData->slotIndex)) ParseData(bag);
}

void BagDetailDialogs::ParseData(UserBagData* bag) {
    bagData = bag;
    if (!bag) return;
    // The slot may have been emptied (the bag opened): nothing is left to show.
    UserBagDatas* saved = UserBagDatas::Instance();
    UserBagData* held = nullptr;
    // Comparing the pointers also catches a slot that has since been given a different bag.
    // Clearing bagData makes the unlock, open-now and watch clicks do nothing but play their
    // sound.
    if (!saved || !saved->TryGetBagBySlotIndex(bag->slotIndex, held) || held != bag) {
        bagData = nullptr;
        return;
    }
    BagDialogs::ParseData(bag->Config());
    // The buttons here are wired fields rather than prices passed to ParseAction, so the panel has
    // to be shown directly.
    Show(panelBot, true);
    const bool locked = bag->state == BagState::TAP_TO_UNLOCK;
    const bool waiting = bag->state == BagState::WAITING;
    Show(btUnlock, locked);
    // Unlocking is blocked while IsHaveBagOpening reports a bag in progress.
    if (btUnlock) btUnlock->SetInteractable(!saved->IsHaveBagOpening());
    Show(btWatch, waiting);
    Show(btUnlockNow, waiting);
    Show(bagWaiting, waiting);
    if (waiting) {
        const CostConfig skip = bag->GetCostSkipWaiting();
        const BagConfig* config = bag->Config();
        // Keeps the wait between 0 and the bag's full time: with 3600 seconds, 4000 becomes 3600
        // and -5 becomes 0. The inner max matters because std::clamp is undefined when the upper
        // bound is below the lower.
        const float remain =
            std::clamp(bag->GetTimeRemain(), 0.0f, config ? std::max(0.0f, config->timeUnlock) : 0.0f);
        // No end callback is passed, because the slot's BagItem reports the end of the wait.
        // Passing the address of a local is fine since the countdown reads the cost only during
        // the call.
        if (bagWaiting) bagWaiting->ParseData(&skip, remain, nullptr);
        if (btUnlockNow) btUnlockNow->ParseData(skip);
        if (btWatch) btWatch->ParseData(bag->GetCostAdsWaiting());
    }
    Show(btOpen, bag->state == BagState::OPEN);
}

void BagDetailDialogs::ClickUnlock() {
    widgets::PlayClick();
    if (!bagData) return;
    if (UserBagDatas* saved = UserBagDatas::Instance()) saved->UnlockBag(bagData->slotIndex);
}

void BagDetailDialogs::ClickOpenNow() {
    widgets::PlayClick();
    if (!bagData) return;
    const CostConfig cost = bagData->GetCostSkipWaiting();
    // Nothing is spent on this path; the player is only offered the store.
    if (!cost.IsCanUse()) {
        if (auto* box = MessageBox::Instance())
            box->ShowMessageBox("Opps!", "You not enough " + cost.GetCostName() + ". Go to store?")
                .SetEvent(
                    [self = engine::Ref<BagDetailDialogs>(this)] {
                        engine::Log::Error("Dialog go shop here");
                        // The store is where the gems are: the detail closes so it is not left
                        // over the shop tab.
                        if (self) self->OnCloseDialog();
                        ShopDialog::OpenStore();
                    },
                    nullptr)
                .SetButtonYes("Store");
        return;
    }
    // Copied now because the callback may run later, when bagData may be null or another bag.
    const int slot = bagData->slotIndex;
    engine::Ref<BagDetailDialogs> self(this);
    cost.Use("Popup_Bag_Skiptime", [self, slot](bool ok) {
        if (!ok) return;
        // The price is paid by now, so the bag is opened even if the dialog is gone; only the
        // closing depends on self.
        if (UserBagDatas* saved = UserBagDatas::Instance()) saved->OpenBag(slot);
        if (self) self->OnCloseDialog();
    });
}

void BagDetailDialogs::ClickWatchSkip() {
    widgets::PlayClick();
    if (!bagData) return;
    if (UserBagDatas* saved = UserBagDatas::Instance()) saved->WatchVideo(bagData->slotIndex);
}

void BagDetailDialogs::ClickOpen() {
    // Read before closing, so the call below does not depend on what the dialog still holds
    // afterwards.
    const int slot = SlotIndex();
    // Closed first: the opening dialog comes up over nothing.
    OnCloseDialog();
    if (UserBagDatas* saved = UserBagDatas::Instance()) saved->OpenBag(slot);
}
