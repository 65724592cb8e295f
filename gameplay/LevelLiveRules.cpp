/*
 * Settles lives and the win streak around normal levels. The paidThisAttempt_ flag links it to the
 * launcher, which clears it at each puzzle start and replay; the first loss sets it, so a second
 * way out of the same attempt costs nothing. The check before a start only looks for a life and
 * takes none.
 */
#include "gameplay/LevelLiveRules.h"

#include "data/CostConfig.h"
#include "data/UserGameDatas.h"
#include "gameplay/InGameMenuManager.h"
#include "gameplay/JoinGameManager.h"
#include "shell/GameManager.h"

// Goes by the mode, not the board rules: a normal level on the multi-queue board has levelType
// RANKING and still counts.
bool LevelLiveRules::PlayingNormalLevel() {
    const JoinGameManager* launcher = JoinGameManager::Instance();
    const auto* record = launcher ? launcher->GetJoinGameData<JoinPuzzleGame>() : nullptr;
    return record && record->TrueLevelType() == LevelType::NORMAL;
}

void LevelLiveRules::OnNormalWin() {
    if (UserWinStreakData* streak = UserWinStreakData::Instance()) streak->UpdateStreak();
}

void LevelLiveRules::OnNormalLoss(const std::string& where) {
    if (paidThisAttempt_ || !PlayingNormalLevel()) return;
    paidThisAttempt_ = true;
    if (UserWinStreakData* streak = UserWinStreakData::Instance()) streak->ResetStreak();
    // Unlimited lives make the price free; an empty count has nothing left to take.
    const CostConfig life(CostType::LIVE, 0, 1);
    if (life.IsCanUse()) life.Use(where, nullptr);
}

bool LevelLiveRules::HasLive() {
    const UserLiveDatas* lives = UserLiveDatas::Instance();
    // Missing life data counts as having a life.
    return !lives || lives->IsCanUse();
}

void LevelLiveRules::StartOrOfferRefill(std::function<void()> start) {
    if (HasLive()) {
        if (start) start();
        return;
    }
    GameManager* manager = GameManager::Instance();
    BaseDialog* dialog = manager ? manager->OnShowDialog<BaseDialog>(LiveTopBarUI::kRefillPath) : nullptr;
    if (dialog && LiveTopBarUI::parseRefill) LiveTopBarUI::parseRefill(dialog, std::move(start));
}
