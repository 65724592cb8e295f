/*
 * Each action waits until the screen suits its pop-up and then opens it, directly through
 * GameManager or through a feature's hook. Most share WaitPopupTurn, whose argument decides
 * whether an open dialog holds them back. Some routines end once the dialog is requested, while
 * the flash offer and the ranking end also wait on WaitClosed. The level map opening differs in
 * blocking input while it plays.
 */
#include "home/HomePopupActions.h"

#include "data/UserLevelDatas.h"
#include "data/UserPackageDatas.h"
#include "gameplay/GameLevelConfigs.h"
#include "home/HomeFeatureSeams.h"
#include "home/LevelMapLayout.h"
#include "platform/core/Scene.h"
#include "settings/RatingDialogs.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

namespace {

void PlaySound(const char* name) {
    if (auto* sound = SoundManager::Instance()) sound->Play(name);
}

const HomeFeatureSeams::Hooks& Hooks() {
    return HomeFeatureSeams::Get();
}

BaseDialog* OpenByPath(const char* path) {
    GameManager* dialogs = GameManager::Instance();
    // Gives null when there is no GameManager, and callers pass that on.
    return dialogs ? dialogs->OnShowDialog<BaseDialog>(path) : nullptr;
}

}  // namespace

// With waitNoDialog false the pop-up may open over another dialog; the other four conditions still
// apply.
engine::Routine WaitPopupTurn(bool waitNoDialog) {
    co_await engine::WaitForEndOfFrame();
    // All in one frame: a player who leaves for a level while the pop-up waits for a dialog to
    // close is not shown it over the level.
    co_await engine::WaitUntil([waitNoDialog] {
        return IDoAction::IsHomeScreen() && IDoAction::IsInputFree() && IDoAction::IsNoTutorial() &&
               (!waitNoDialog || IDoAction::IsNoDialog());
    });
}

engine::Routine DoShowRate::DoAction() {
    co_await WaitPopupTurn(true);
    if (auto* dialogs = GameManager::Instance()) dialogs->OnShowDialog<RateGameDialog>(RateGameDialog::kPath);
}

engine::Routine DoShowStoreNoAds::DoAction() {
    co_await WaitPopupTurn(true);
    // The flag passed to the shared sale dialog hook is the only difference from
    // DoShowStorePackage: true here, false there.
    HomeFeatureSeams::Call<BaseDialog*, bool>(Hooks().salePackageShowDialog, nullptr, true);
}

engine::Routine DoShowStorePackage::DoAction() {
    co_await WaitPopupTurn(true);
    HomeFeatureSeams::Call<BaseDialog*, bool>(Hooks().salePackageShowDialog, nullptr, false);
}

// Either list may be absent and entries may be null; both are skipped. The first entry with its
// flag set ends the search, and without player package data the answer is false.
bool DoShowOfferPackage::CanShowNoti() {
    const UserPackageDatas* packages = UserPackageDatas::Instance();
    if (!packages) return false;
    if (packages->packageDatas)
        for (const auto& entry : *packages->packageDatas)
            if (entry && entry->canShowNoti) return true;
    if (packages->infinitePackageDatas)
        for (const auto& entry : *packages->infinitePackageDatas)
            if (entry && entry->canShowNoti) return true;
    return false;
}

engine::Routine DoShowOfferPackage::DoAction() {
    co_await WaitPopupTurn(true);
    HomeFeatureSeams::Call<BaseDialog*>(Hooks().offerPackageShowDialog, nullptr);
}

engine::Routine DoShowAdsBonus::DoAction() {
    co_await WaitPopupTurn(true);
    HomeFeatureSeams::Call<BaseDialog*>(Hooks().adsBonusShowDialog, nullptr);
}

engine::Routine DoShowDailyReward::DoAction() {
    co_await WaitPopupTurn(false);
    HomeFeatureSeams::Call<BaseDialog*>(Hooks().dailyRewardShowDialog, nullptr);
}

engine::Routine DoShowIdleIncome::DoAction() {
    co_await WaitPopupTurn(false);
    HomeFeatureSeams::Call<BaseDialog*>(Hooks().idleIncomeShowDialog, nullptr);
}

engine::Routine DoShowFlashOffer::DoAction() {
    // Its producer starts the runner at once; the offer still waits for the home screen, where
    // its button is, rather than open over a level.
    co_await WaitPopupTurn(false);
    PlaySound(kSound);
    BaseDialog* dialog = HomeFeatureSeams::Call<BaseDialog*>(Hooks().flashOfferShowAndParseDialog, nullptr);
    // Keeps this action unfinished while the offer is open, unlike the pop-ups above that end
    // after the request.
    co_await WaitClosed(dialog);
}

engine::Routine DoEndRankingSession::DoAction() {
    co_await engine::WaitForEndOfFrame();
    // Waits for the home screen alone, so a tutorial, blocked input or an open dialog does not
    // delay it.
    co_await engine::WaitUntil(&IDoAction::IsHomeScreen);
    co_await WaitClosed(OpenByPath(kPath));
}

// Grows by 0.1 s per gem from 1 s and is capped at 2 s: 5 gems take 1.5 s, 9 take 1.9 s, and 10 or
// 500 take 2 s. The two branches meet at 10, so there is no jump.
float DoAnimatePiggyBank::FlightSeconds(double v) {
    if (v >= 10) return 2.0f;
    return 1.0f + 0.1f * static_cast<float>(v);
}

engine::Routine DoAnimatePiggyBank::DoAction() {
    co_await WaitPopupTurn(false);
    co_await engine::WaitForSeconds(0.1f);
    PlaySound(kSound);
    HomeFeatureSeams::Run<const RewardConfig&>(Hooks().piggyBankAnimateCollectGems, rewardConfig);
    // The hook only starts the flight; this wait keeps the action running for as long as the gems
    // are meant to fly.
    co_await engine::WaitForSeconds(FlightSeconds(rewardConfig.value));
}

engine::Routine DoLevelProgressOpenAnim::DoAction() {
    // Only the map of a shown home screen plays; without one there is nothing to wait for.
    engine::Ref<LevelMapLayout> map(engine::SceneManager::FindFirstObjectOfType<LevelMapLayout>());
    // Leaves before Block(true), so a missing map cannot leave the input blocked.
    if (!map) co_return;
    BlockerEveryThing::Block(true);
    map->DoLevelProgressOpenAnim();
    // A map destroyed during the animation also ends the wait; otherwise Block(false) below would
    // not be reached.
    co_await engine::WaitUntil([map] { return !map || map->IsDoneOpenAnim(); });
    co_await engine::WaitForSeconds(1.0f);
    BlockerEveryThing::Block(false);
}

engine::Routine DoNotifyRushHourEvent::DoAction() {
    // Does not test for a tutorial or free input, which is why it does not use WaitPopupTurn.
    co_await engine::WaitUntil([] { return IDoAction::IsHomeScreen() && IDoAction::IsNoDialog(); });
    // Asked after the wait, so the answer reflects the moment of showing rather than the moment of
    // queueing.
    if (HomeFeatureSeams::Call<bool>(Hooks().rushHourExists, false))
        HomeFeatureSeams::Run(Hooks().rushHourOnLoadHomeSceneDone);
}
