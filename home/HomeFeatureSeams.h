#pragma once
// What the home screen calls of features built elsewhere (daily reward, offers and packages, ads
// bonus, idle income, flash offer, piggy bank, rush hour, event page, store list, room list, bag
// slots, battle-pass dialog, region ranking, the home unlock walk-throughs). Each hook stands for
// the named operation of that feature; the feature, or the start-up that wires it, sets the hook.
// An unset hook does nothing visible and answers "nothing": no dialog came back, nothing can be
// claimed, nothing to show, so a home pop-up whose feature is missing is skipped and the queue goes
// on. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "data/RewardConfig.h"
#include "data/UserBoosters.h"

class BaseDialog;
class IDoAction;

class HomeFeatureSeams {
public:
    struct Hooks {
        // DailyRewardHandler::IsCanClaim and Button_ShowDialog.
        std::function<bool()> dailyRewardCanClaim;
        std::function<BaseDialog*()> dailyRewardShowDialog;
        // SalePackageInGameDialog::ShowDialog(showNoads).
        std::function<BaseDialog*(bool showNoads)> salePackageShowDialog;
        // OfferPackageDialog::ShowDialog(no claim callback).
        std::function<BaseDialog*()> offerPackageShowDialog;
        // AdsBonusDialog::ShowDialog.
        std::function<BaseDialog*()> adsBonusShowDialog;
        // IdleIncomeHandler::ShowDialog.
        std::function<BaseDialog*()> idleIncomeShowDialog;
        // FlashOfferIcon::ShowAndParseDialog on the flash-offer button.
        std::function<BaseDialog*()> flashOfferShowAndParseDialog;
        // PiggyBankIcon::AniamateCollectGemsDelay(reward).
        std::function<void(const RewardConfig&)> piggyBankAnimateCollectGems;
        // EventRushHourHandler: exists, ToggleEventIcon, OnLoadHomeSceneDone.
        std::function<bool()> rushHourExists;
        std::function<void()> rushHourToggleEventIcon;
        std::function<void()> rushHourOnLoadHomeSceneDone;
        // EventPage::ParseData.
        std::function<void()> eventPageParseData;
        // StoreLayout::DelayRebuildLayout, MoveToCoin, MoveToSkipit, MoveToFreeItem (true when a
        // free item came back).
        std::function<void()> storeDelayRebuildLayout;
        std::function<void()> storeMoveToCoin;
        std::function<void()> storeMoveToSkipit;
        std::function<bool()> storeMoveToFreeItem;
        // RoomLayout::JoinRoom, RoomLayout::CheckCanUnlockRoom, BagManagerUI::DoHaveBag.
        std::function<void()> roomJoinRoom;
        std::function<void()> roomCheckCanUnlockRoom;
        std::function<bool()> bagDoHaveBag;
        // BattlePassDialog::ShowDialog.
        std::function<BaseDialog*()> battlePassShowDialog;
        // RegionRankingDialog::ParseData on the dialog the home page opened.
        std::function<void(BaseDialog*)> regionRankingParseData;
        // The home walk-through actions queued by the level track's unlocks, by class name
        // ("DoUnlockShop", "DoClickStoreItem", "DoOpenBag", "DoChangeTabHome", "DoUnlockWheel",
        // "DoUnlockEvent", "DoUnlockIdleIncome", "DoUnlockRoom", "DoNewBattlePassNewSession",
        // "DoBattlePassDetailDialog", "DoUnlockBattlePass"); none when that class is not built.
        std::function<std::shared_ptr<IDoAction>(const std::string& className)> makeUnlockAction;
    };

    static Hooks& Get() {
        static Hooks hooks;
        return hooks;
    }
    static void Reset() { Get() = Hooks(); }

    // The hook's answer, or the given default when unset.
    template <class R, class... Args>
    static R Call(const std::function<R(Args...)>& hook, R fallback, Args... args) {
        return hook ? hook(args...) : fallback;
    }
    template <class... Args>
    static void Run(const std::function<void(Args...)>& hook, Args... args) {
        if (hook) hook(args...);
    }
};
