/*
 * Handles the home page's buttons and the store page's layout and scrolling. Both ways into a game
 * start a routine that preloads the game scene, waits 0.3 s and then joins through
 * JoinGameManager; normal play passes the life check first. The room, bag, ranking and store
 * features are reached through HomeFeatureSeams hooks, so this code does not include them.
 */
#include "home/HomePage.h"

#include "data/UserDailyModeDatas.h"
#include "data/UserLevelDatas.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "home/HomeFeatureSeams.h"
#include "shell/BaseDialog.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

namespace {

void Click() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

}  // namespace

void HomePage::Awake() {
    // The listeners hold a Ref and test it before use instead of relying on a raw pointer to the
    // page.
    engine::Ref<HomePage> self(this);
    if (btnPlay)
        btnPlay->onClick.AddListener(this, [self] {
            if (self) self->Button_PlayGame();
        });
    if (btnDaily)
        btnDaily->onClick.AddListener(this, [self] {
            if (self) self->Button_ShowPlayGameDailyDialog();
        });
    if (btnRoom)
        btnRoom->onClick.AddListener(this, [self] {
            if (self) self->ClickRoom();
        });
}

int HomePage::CurrrentLevel() const {
    return UserLevelDatas::ShownLevel();
}

void HomePage::Button_PlayGame() {
    GameManager::OnButtonClicked.Invoke(kPlayPlacement);
    Click();
    // With no life left the refill offer comes first; the join follows a bought life.
    engine::Ref<HomePage> self(this);
    // The callback may run long after the click, once the refill offer is settled, so the page is
    // tested again before its routine starts.
    LevelLiveRules::StartOrOfferRefill([self] {
        if (self) self->StartCoroutine(self->JoinNormal());
    });
}

// The preload comes first so that loading can use the 0.3 s wait. The manager is fetched again
// after the wait rather than keeping a pointer across the suspension.
engine::Routine HomePage::JoinNormal() {
    if (auto* join = JoinGameManager::Instance()) join->PreloadGameScene();
    co_await engine::WaitForSeconds(0.3f);
    // The level is read after the wait: a level changed meanwhile is the one played.
    if (auto* join = JoinGameManager::Instance()) join->JoinGameNormal(CurrrentLevel());
}

void HomePage::Button_ShowPlayGameDailyDialog() {
    Click();
    // The ranking hook needs the opened dialog, so it is skipped when none opens; the click event
    // below is sent regardless.
    if (auto* dialogs = GameManager::Instance())
        if (auto* dialog = dialogs->OnShowDialog<BaseDialog>(kRegionRankingDialog))
            HomeFeatureSeams::Run(HomeFeatureSeams::Get().regionRankingParseData, dialog);
    GameManager::OnButtonClicked.Invoke(kRankingPopup);
}

void HomePage::Button_PlayGameDaily(engine::DateTime date) {
    GameManager::OnButtonClicked.Invoke(kRankPlacement);
    Click();
    StartCoroutine(JoinDaily(date));
}

// The date is taken by value, which keeps a copy in the coroutine for use after the wait; a
// reference could outlive the caller's variable.
engine::Routine HomePage::JoinDaily(engine::DateTime date) {
    if (auto* join = JoinGameManager::Instance()) join->PreloadGameScene();
    co_await engine::WaitForSeconds(0.3f);
    // The month's daily entry is recorded before the join request, and after the wait, so a
    // routine stopped early records nothing.
    if (auto* daily = UserDailyModeDatas::Instance()) daily->JoinMonthDaily();
    if (auto* join = JoinGameManager::Instance()) join->JoinDailyRankingGame(date);
}

void HomePage::ClickRoom() {
    Click();
    HomeFeatureSeams::Run(HomeFeatureSeams::Get().roomJoinRoom);
}

void HomePage::MoveToUnlockRoom() {
    HomeFeatureSeams::Run(HomeFeatureSeams::Get().roomCheckCanUnlockRoom);
}

// Without a bag object the answer is false and the hook is not asked.
bool HomePage::DoHaveBag() const {
    return bagManager && HomeFeatureSeams::Call(HomeFeatureSeams::Get().bagDoHaveBag, false);
}

void StorePage::RebuildLayout() {
    // The pager calls this on each change to the store page; the flag lets only the first call
    // reach the hook.
    if (rebuildFirstTime) return;
    HomeFeatureSeams::Run(HomeFeatureSeams::Get().storeDelayRebuildLayout);
    rebuildFirstTime = true;
}

void StorePage::MoveToShop(BoosterType type) {
    // Only these two booster types have a section to scroll to; other types leave the store where
    // it is.
    if (type == BoosterType::SkipadsTicket)
        HomeFeatureSeams::Run(HomeFeatureSeams::Get().storeMoveToSkipit);
    else if (type == BoosterType::Coin)
        HomeFeatureSeams::Run(HomeFeatureSeams::Get().storeMoveToCoin);
}

void StorePage::MoveToShop(const CostConfig& cost) {
    // A booster cost leads to the coin section whichever booster it names.
    if (cost.type == CostType::BOOSTER) HomeFeatureSeams::Run(HomeFeatureSeams::Get().storeMoveToCoin);
}
