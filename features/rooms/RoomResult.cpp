/*
 * Ends a room game: shows the result, offers a chest upgrade and puts the won bags into slots.
 * RoomGameEnd::EndGameNormal works out the rewards, fills WinLoseDialogs and, for an upgradable
 * chest, installs a callback that opens UpLuckyBagDialog. The result's sequence later runs either
 * that callback or ShowAnimationCollectBag directly; the upgrade choice also leads back to
 * ShowAnimationCollectBag. A bag that finds no slot goes to ClaimNow, which offers it for
 * immediate opening in BagClaimNowDialogs. Dialogs are captured as engine::Ref and tested inside
 * the callbacks, since these may run after a dialog has gone.
 */
#include "features/rooms/RoomResult.h"

// The store page first: the shop button's fields need its whole class.
#include "home/HomePage.h"

#include "home/HomeButtonIcon.h"

#include "data/FeatureSeams.h"
#include "data/RoomConfigs.h"
#include "data/UserBagDatas.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "features/progression/ProfileScreens.h"
#include "features/rooms/FindingDialogs.h"
#include "gameplay/JoinGameManager.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "shop/ShopDialogs.h"
#include "widgets/UiBind.h"

// ---------------------------------------------------------------- players

void WinLosePlayerItem::ParseData(const PlayerJoinGameModel& model) {
    if (imgAvatar) imgAvatar->SetSprite(FindingPlayerItem::AvatarPath(model));
    const std::string name = model.nickname.value_or("");
    if (txtName) txtName->SetText(name.empty() ? std::string("You") : name);
}

void WinLosePlayerItem::Reset() {
    if (!panelWin) return;
    panelWin->gameObject()->SetActive(false);
    // Starts the win panel at ten times its size, so that the tween to 1 in
    // WinLoseDialogs::ParseData makes it shrink into place. Without this reset, a second result on
    // the same dialog would show no movement.
    panelWin->SetLocalScale({10, 10, 0});
}

// ---------------------------------------------------------------- result

void WinLoseDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnContinue, this, &WinLoseDialogs::ClickToContinue);
}

void WinLoseDialogs::AnimationShow() {
    if (panelPlayer) panelPlayer->SetLocalPosition({0, 0, 0});
    // Continue stays hidden until the sequence in ParseData completes, which keeps the player from
    // leaving before the bag collection or the upgrade offer has begun.
    if (panelToContinue) panelToContinue->SetActive(false);
    if (canvasGroupReward) canvasGroupReward->SetAlpha(0);
    if (bagManager) bagManager->ParseData();
    OnCompleteShow();
}

void WinLoseDialogs::ParsePlayers(const PlayerJoinGameModel& main, const PlayerJoinGameModel& rival) {
    if (player) player->ParseData(main);
    if (opponent) opponent->ParseData(rival);
}

// Starts the result sequence. With every part bound, the winner's panel takes 0.2 seconds, the
// pause 1.0 and the reward fade 0.2, so bags are handled at about 1.4 seconds and the continue
// button appears at about 1.9.
void WinLoseDialogs::ParseData(bool win, const RewardList& rewards) {
    if (player) player->Reset();
    if (opponent) opponent->Reset();
    if (rewardLayout) rewardLayout->ParseData(rewards, true);
    isWin = win;
    if (auto* sound = SoundManager::Instance()) sound->Play(win ? "spectator_applause_1" : "spectator_lose");
    WinLosePlayerItem* winner = win ? player.Get() : opponent.Get();
    engine::Ref<WinLoseDialogs> self(this);
    engine::Sequence seq = engine::DOTween::Sequence();
    if (winner && winner->panelWin) {
        winner->panelWin->gameObject()->SetActive(true);
        seq.Append(engine::DOScale(winner->panelWin.Get(), 1.0f, 0.2f));
    }
    seq.AppendInterval(1.0f);
    if (canvasGroupReward) seq.Append(engine::DOFade(canvasGroupReward.Get(), 1.0f, 0.2f));
    seq.AppendCallback([self] {
        if (!self) return;
        // Both members are read when this callback fires, not when the sequence is built.
        // EndGameNormal relies on that, as it sets them after calling ParseData.
        if (self->isLuckyBag && self->cbShowUpLuckyBag)
            self->cbShowUpLuckyBag();
        else
            self->ShowAnimationCollectBag();
    });
    seq.AppendInterval(0.5f);
    seq.SetId(engine::TweenId(GetInstanceID())).OnComplete([self] {
        if (self && self->panelToContinue) self->panelToContinue->SetActive(true);
    });
}

void WinLoseDialogs::ReFreshRewardData(const RewardList& rewards) {
    if (rewardLayout) rewardLayout->ParseData(rewards, false);
}

// Flies each won bag to the bag area and stores it on arrival. Needs the reward rows already laid
// out, because the bags are taken from those rows; after an upgrade, ReFreshRewardData must
// therefore run first.
void WinLoseDialogs::ShowAnimationCollectBag() {
    if (!rewardLayout || !bagManager) return;
    auto catalogue = BagConfigs::Instance();
    // Several bags of one result share the slots: each goes to the slot it reserved, the next
    // one to the next free slot, instead of all flying at the first free one and all but one
    // being refused there.
    std::vector<int32_t> reserved;
    UserBagDatas* saved = UserBagDatas::Instance();
    for (RewardItemUI* row : rewardLayout->GetBagReward()) {
        const RewardConfig* reward = row ? row->GetRewardConfig() : nullptr;
        const BagConfig* config = reward && catalogue ? catalogue->GetBagConfigById(reward->id) : nullptr;
        if (!config) continue;
        int32_t slot = -1;
        // Picks the lowest slot that is neither filled in the save nor reserved by an earlier bag
        // of this loop. With slot 0 filled and 1 and 2 free, the first bag gets 1 and the second
        // gets 2. If nothing is free, slot stays -1 and the bag takes the ClaimNow path below.
        for (int32_t i = 0; saved && i < UserBagDatas::MAX_SLOT && slot < 0; ++i)
            if (!saved->IsContainBag(i) && std::find(reserved.begin(), reserved.end(), i) == reserved.end())
                slot = i;
        if (slot >= 0) reserved.push_back(slot);
        engine::Ref<WinLoseDialogs> self(this);
        // The id is copied so that the landing callback can look the bag up again rather than hold
        // on to the config pointer.
        const int32_t bagId = config->bagId;
        bagManager->AnimationAddBag(row->transform(), config, [self, slot, bagId](BagItem*) {
            UserBagDatas* bags = UserBagDatas::Instance();
            if (!bags) return;
            // The slot is checked again because it may have been filled while the bag was in
            // flight. Saving does not depend on self, so the bag is kept even if this dialog has
            // gone by then.
            if (slot >= 0 && !bags->IsContainBag(slot)) {
                bags->ClaimBag(slot, bagId);
                return;
            }
            auto configs = BagConfigs::Instance();
            const BagConfig* bag = configs ? configs->GetBagConfigById(bagId) : nullptr;
            if (self && bag) self->ClaimNow(*bag);
        });
    }
}

// Offers a bag that got no slot for opening at once. Nothing is charged here: the dialog reports
// the player's answer, and the callback then charges the discount price and opens the bag only if
// the payment succeeds.
void WinLoseDialogs::ClaimNow(const BagConfig& config) {
    const std::optional<StoreBagLookup::Entry> store = StoreBagLookup::GetBagConfig(config.bagId);
    if (!store) return;
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<BagClaimNowDialogs>(BagClaimNowDialogs::kPath) : nullptr;
    if (!dialog) return;
    const double price = store->cost.value;
    std::optional<CostConfig> discount;
    // Selects the offer by the remote consume trend: type 0 pays with an ad, types 1 and 2 pay 70
    // percent of the store price, and other values get no discount.
    switch (CRemoteConfigManager::UserConsumeTrendType()) {
        case 0:
            discount = CostConfig(CostType::ADS, 0, 0);
            break;
        case 1:
        case 2:
            // The factor is a float widened to double, about 0.69999999, so a store price of 100
            // becomes 69.9999988 rather than exactly 70. Code that compares or displays this value
            // has to allow for that.
            discount = CostConfig(CostType::BOOSTER, 1, price * static_cast<double>(0.7f));
            break;
        default:
            break;
    }
    const int32_t bagId = config.bagId;
    dialog->ParseData(&config, BoosterCommodity(BoosterType::Gem, price), discount,
                      [discount, bagId](bool ok) {
                          if (!ok || !discount) return;
                          discount->Use("Popup_BagFull", [bagId](bool paid) {
                              if (!paid) return;
                              auto configs = BagConfigs::Instance();
                              if (const BagConfig* bag = configs ? configs->GetBagConfigById(bagId) : nullptr)
                                  bag->OpenBag();
                          });
                      });
}

void WinLoseDialogs::ClickToContinue() {
    StartCoroutine(ContinueAtEndOfFrame());
}

engine::Routine WinLoseDialogs::ContinueAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    // The dialog is closed from JoinHome's callback, not on the click, so the result stays on
    // screen until the launcher calls back.
    engine::Ref<WinLoseDialogs> self(this);
    if (JoinGameManager* launcher = JoinGameManager::Instance())
        launcher->JoinHome([self] {
            if (self) self->OnCloseDialog();
        });
}

void WinLoseDialogs::OnCompleteHide() {
    // Clears the upgrade offer once the dialog is hidden. ParseData does not reset these members,
    // so a later result on the same instance could otherwise present the previous game's chest. It
    // also releases the reward list and chests held by the callback.
    cbShowUpLuckyBag = nullptr;
    isLuckyBag = false;
    BaseDialog::OnCompleteHide();
}

// ---------------------------------------------------------------- claim now

void BagClaimNowDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnClaim, this, &BagClaimNowDialogs::ClickClaim);
    widgets::Bind(btnLater, this, &BagClaimNowDialogs::ClickLater);
}

// Keeps the answer callback and fills the labels: cost is the full price and costDiscount the
// price really charged on a claim. The discount text is blank when there is none.
void BagClaimNowDialogs::ParseData(const BagConfig* bag, const BoosterCommodity& cost,
                                   std::optional<CostConfig> costDiscount, std::function<void(bool)> ok) {
    config = bag;
    _costDiscount = std::move(costDiscount);
    callbackOk = std::move(ok);
    if (!config) return;
    if (imgBag) imgBag->SetSprite(config->sprIcon);
    if (txtCost) txtCost->ParseBooster(cost);
    if (txtDiscount) txtDiscount->SetText(_costDiscount ? _costDiscount->GetCost() : std::string());
}

void BagClaimNowDialogs::ClickClaim() {
    widgets::PlayClick();
    if (!_costDiscount) return;
    // Only checks that the price could be paid. The charge itself happens in the callback given by
    // ClaimNow, after the player confirms, so the confirmation must come before callbackOk(true).
    if (_costDiscount->IsCanUse()) {
        engine::Ref<BagClaimNowDialogs> self(this);
        if (auto* box = MessageBox::Instance())
            box->ShowMessageBox("Get this item", "Are you sure?")
                .SetEvent(
                    [self] {
                        if (!self) return;
                        if (self->callbackOk) self->callbackOk(true);
                        self->OnCloseDialog();
                    },
                    nullptr);
        return;
    }
    // Short of the gems: the shop can make up for them once it is open to the player. An ad price
    // that cannot be shown now has nothing to buy.
    if (_costDiscount->type != CostType::BOOSTER || !ShopButtonIcon::GetUnlock()) return;
    const std::string name = _costDiscount->GetCostName();
    if (auto* box = MessageBox::Instance())
        box->ShowMessageBox("Not enough " + name, "You do not have enough " + name + ", go to shop?")
            .SetEvent(&BagClaimNowDialogs::GoToShop, nullptr);
}

void BagClaimNowDialogs::GoToShop() {
    // The result is shown over the game screen, where the home screen's shop button is hidden:
    // the shop then opens as the in-game shop dialog, over this offer, which waits for the gems.
    ShopDialog::OpenStore();
}

// Declining still reports back, with false, so the caller's callback gets an answer on both
// buttons; ClaimNow's callback then returns without charging.
void BagClaimNowDialogs::ClickLater() {
    if (callbackOk) callbackOk(false);
    OnCloseDialog();
}

// ---------------------------------------------------------------- chest upgrade

UpLuckyBagDialog* UpLuckyBagDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<UpLuckyBagDialog>(kPath) : nullptr;
}

void UpLuckyBagDialog::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnBuy, this, &UpLuckyBagDialog::ClickBuy);
    widgets::Bind(btnDecline, this, &UpLuckyBagDialog::ClickDecline);
}

// Shows the two chests side by side with the price of the upgrade. cbUserDecide receives the chest
// the player ends up with, whichever button is used, and the caller depends on that answer to go
// on and collect the bags.
void UpLuckyBagDialog::ParseData(const RewardConfig& oldChest, const RewardConfig& newChest,
                                 std::optional<CostConfig> price,
                                 std::optional<CostConfig> costUpChestInStore,
                                 std::function<void(const RewardConfig&)> cbUserDecide) {
    chestOld = oldChest;
    chestNew = newChest;
    costUplucky = std::move(price);
    _cbUserDecide = std::move(cbUserDecide);
    auto catalogue = BagConfigs::Instance();
    auto fill = [&catalogue](BagDetailLayout* layout, const RewardConfig& chest) {
        const BagConfig* bag = catalogue ? catalogue->GetBagConfigById(chest.id) : nullptr;
        // An id the catalogue does not know leaves that side's layout untouched, while the other
        // side is still filled.
        if (layout && bag) layout->SetChestInfo(bag)->ParseListReward(GetBagRewardTotal(*bag));
    };
    fill(_oldChest.Get(), chestOld);
    fill(_newChest.Get(), chestNew);
    if (txtPrice) txtPrice->SetText((costUplucky ? costUplucky->GetCost() : std::string()) + "\nGet");
    if (txtOldPrice) txtOldPrice->SetText(costUpChestInStore ? costUpChestInStore->GetCost() : std::string());
    if (_giconAds) _giconAds->SetActive(costUplucky && costUplucky->type == CostType::ADS);
}

void UpLuckyBagDialog::ClickBuy() {
    widgets::PlayClick();
    if (!costUplucky) return;
    engine::Ref<UpLuckyBagDialog> self(this);
    costUplucky->Use("Popup_UpgradeChest", [self](bool ok) {
        if (!self) return;
        // A failed payment keeps the chest that was won, so its bag is still collected.
        const RewardConfig chosen = ok ? self->chestNew : self->chestOld;
        // Copied out, like chosen, so the call after closing does not rely on the dialog's
        // members. Closing first means the offer is already being dismissed when the result dialog
        // starts the bag flight.
        auto decide = self->_cbUserDecide;
        self->OnCloseDialog();
        if (decide) decide(chosen);
    });
}

void UpLuckyBagDialog::ClickDecline() {
    auto decide = _cbUserDecide;
    const RewardConfig chosen = chestOld;
    OnCloseDialog();
    if (decide) decide(chosen);
}

// ---------------------------------------------------------------- room end

void RoomGameEnd::EndGameNormal(JoinGameDataNormal& record, bool isWin) {
    if (record.roomConfig) {
        std::optional<RewardConfig> originChest;
        RewardList rewards = record.roomConfig->GetCanReward(isWin, originChest);
        if (!rewards.empty()) {
            std::optional<RewardConfig> newChest;
            std::optional<CostConfig> costUpLucky, costBuyInStore;
            // An upgrade needs a win, a chest among the rewards and a match in the room's config.
            // The order matters: originChest is dereferenced only after it is known to hold a
            // value.
            const bool upgrade = isWin && originChest &&
                                 record.roomConfig->CheckIfUpSuperLucky(originChest->id, newChest,
                                                                        costUpLucky, costBuyInStore);
            // Handles the rewards other than bags before the dialog is requested, so this step
            // does not depend on the dialog opening. Bags are left to ShowAnimationCollectBag.
            RewardConfig::GetUIFinalListReward(RewardConfig::GetRewardIgnoreBag(rewards), "Popup_Win_Normal");
            GameManager* manager = GameManager::Instance();
            auto* dialog = manager ? manager->OnShowDialog<WinLoseDialogs>(WinLoseDialogs::kPath) : nullptr;
            if (dialog) {
                const auto main = record.player ? record.player : PlayerJoinGameModel::CreateMainPlayer();
                const PlayerJoinGameModel nobody;
                dialog->ParsePlayers(main ? *main : nobody, record.opponent ? *record.opponent : nobody);
                dialog->ParseData(isWin, rewards);
                dialog->isLuckyBag = upgrade;
                if (upgrade) {
                    engine::Ref<WinLoseDialogs> result(dialog);
                    const RewardConfig oldChest = *originChest;
                    // Relies on CheckIfUpSuperLucky filling newChest whenever it returns true; the
                    // value is not tested again here.
                    const RewardConfig candidate = *newChest;
                    dialog->cbShowUpLuckyBag = [result, rewards, oldChest, candidate, costUpLucky,
                                                costBuyInStore] {
                        UpLuckyBagDialog* offer = UpLuckyBagDialog::ShowDialog();
                        if (!offer) {
                            // If the offer cannot open, the original chest is collected at once;
                            // otherwise nothing would start the collection and the won bag would
                            // not be stored.
                            if (result) result->ShowAnimationCollectBag();
                            return;
                        }
                        offer->ParseData(oldChest, candidate, costUpLucky, costBuyInStore,
                                         [result, rewards](const RewardConfig& kept) {
                                             if (!result) return;
                                             RewardList list = rewards;
                                             // The chosen chest replaces the last entry, so the
                                             // room's reward list must end with its chest. For
                                             // instance, {coins, old chest} becomes {coins, new
                                             // chest}, and a declined offer writes the old chest
                                             // back.
                                             if (!list.empty()) list.back() = kept;
                                             result->ReFreshRewardData(list);
                                             result->ShowAnimationCollectBag();
                                         });
                    };
                }
            }
        }
    }
    // Only a win advances the mission, whereas the statistics record wins and losses alike, with 0
    // points for this mode.
    if (isWin) MissionRouter::DoMissionStep(MissionType::WIN_GAME, 1);
    UserProfileHandler::SetStatsWhenEndGameWithPoint(StatsMode::USER_PROFILE_STAGE, isWin, 0);
}
