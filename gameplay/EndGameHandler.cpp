/*
 * Receives the end event of the level and routes it by the kind of game. Room and event games are
 * tested first and go straight to the launcher; the rest split by the loader's true level type
 * into normal, ranking and daily handling. Those handlers record the win where there is something
 * to record, open the dialog and start invokeEndGame, which closes the match and then considers an
 * ad. A normal loss stops at its dialog, and InformEndgame resumes the same closing later.
 */
#include "gameplay/EndGameHandler.h"

#include "data/CostPlatform.h"
#include "data/FeatureSeams.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserMissionDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "gameplay/LoseGameDialog.h"
#include "gameplay/WinGameDialogs.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "shell/GameManager.h"

namespace {
void LogBadStatus(EndGameStatus status) {
    engine::Log::Error("ERROR END GAME STATUS: " + std::string(engine::EnumName(status)));
}
LevelType TrueLevelType() {
    const LevelLoader* loader = LevelLoader::Instance();
    return loader ? loader->TrueLevelType : LevelType::NONE;
}
template <class T>
void Open(const char* path) {
    if (GameManager* manager = GameManager::Instance()) manager->OnShowDialog<T>(path);
}
}  // namespace

void EndGameHandler::Init() {
    // The whole root object is kept across scene changes, so the subscription below outlives the
    // gameplay scene.
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    // Removing first keeps a repeated Init from handling each end twice.
    CoreGameManager::OnEndGame.Remove(this);
    CoreGameManager::OnEndGame.Add(this, [this](EndGameStatus status) { OnEndgame(status); });
}

void EndGameHandler::OnEndgame(EndGameStatus status) {
    // A room game plays a normal level but ends in the room result, win or loss.
    JoinGameManager* launcher = JoinGameManager::Instance();
    // Must come before the switch: the board's true type can be NORMAL here, and the normal path
    // would also grant experience, a mission step and a streak.
    if (launcher && launcher->GetJoinGameData<JoinGameDataNormal>()) {
        if (status == EndGameStatus::WIN || status == EndGameStatus::FULL_PARKINGLOT)
            launcher->EndGameNormal(status == EndGameStatus::WIN);
        else
            LogBadStatus(status);
        return;
    }
    // So does an event game: its end belongs to the event, not to the level track.
    if (launcher && launcher->GetJoinGameData<JoinGameDataEvent>()) {
        if (status == EndGameStatus::WIN || status == EndGameStatus::FULL_PARKINGLOT)
            launcher->EndGameEventLevel(status == EndGameStatus::WIN);
        else
            LogBadStatus(status);
        return;
    }
    // A type without a case, such as NONE when there is no loader, opens no dialog and leaves the
    // match unclosed.
    switch (TrueLevelType()) {
        case LevelType::NORMAL:
            return OnEndGameNormal(status);
        case LevelType::RANKING:
            return OnEndGameDailyRank(status);
        case LevelType::DAILY:
            return OnEndGameMonthChallenge(status);
        default:
            return;
    }
}

void EndGameHandler::OnEndGameNormal(EndGameStatus status) {
    if (status == EndGameStatus::WIN) {
        // Progress is recorded before the dialog opens, so the dialog can show the updated values.
        if (UserLevelDatas* level = UserLevelDatas::Instance()) level->AddExp(1);
        // A room game counts its win in the room result and never comes here.
        MissionRouter::DoMissionStep(MissionType::WIN_GAME, 1);
        // Before the dialog, which shows the streak this win reached.
        LevelLiveRules::OnNormalWin();
        const LevelLoader* loader = LevelLoader::Instance();
        const bool forceBackHome = loader && CRemoteConfigManager::SendsHomeAfterWin(loader->LevelID);
        WinGameDialogs::OnEndGame(status, forceBackHome);
        StartCoroutine(invokeEndGame(LevelType::NORMAL, status));
        return;
    }
    // Returns without invokeEndGame because a revive may continue this match.
    if (status == EndGameStatus::FULL_PARKINGLOT) return LoseGameDialog::OnLoseGame(status);
    LogBadStatus(status);
}

void EndGameHandler::OnEndGameDailyRank(EndGameStatus status) {
    if (status == EndGameStatus::WIN)
        Open<WinGameDailyDialogs>(kWinDaily);
    else if (status == EndGameStatus::FULL_PARKINGLOT)
        Open<LoseGameDailyDialog>(kLoseDaily);
    else
        LogBadStatus(status);
    // Runs for every status, so the match is closed even when the status was only logged.
    StartCoroutine(invokeEndGame(LevelType::RANKING, status));
}

void EndGameHandler::OnEndGameMonthChallenge(EndGameStatus status) {
    const JoinGameManager* launcher = JoinGameManager::Instance();
    const auto* monthly = launcher ? launcher->GetJoinGameData<JoinPuzzleMonthlyChallengeGame>() : nullptr;
    // The day being played can differ from today, so the date the game was joined with is
    // credited; today is only the fallback.
    const engine::DateTime date = monthly ? monthly->DateJoinGame() : engine::Clock::Today();
    if (status == EndGameStatus::WIN) {
        if (UserDailyModeDatas* daily = UserDailyModeDatas::Instance()) daily->WinDaily(date);
        Open<WinGameDailyChallengeDialog>(kWinDailyChallenge);
    } else if (status == EndGameStatus::FULL_PARKINGLOT) {
        Open<LoseGameDailyDialog>(kLoseDaily);
    } else {
        LogBadStatus(status);
    }
    StartCoroutine(invokeEndGame(LevelType::DAILY, status));
}

void EndGameHandler::InformEndgame(LevelType gameLevelType, EndGameStatus status) {
    StartCoroutine(invokeEndGame(gameLevelType, status));
}

// The first wait lets the dialog come up before the launcher closes the match, and the second puts
// the ad check a frame after that close.
engine::Routine EndGameHandler::invokeEndGame(LevelType gameLevelType, EndGameStatus status) {
    co_await engine::WaitForEndOfFrame();
    if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->OnEndGame();
    co_await engine::WaitForEndOfFrame();
    OnCheckInterAdsGame(gameLevelType, status);
}

std::string EndGameHandler::GetInterWhere(LevelType levelType, EndGameStatus status) {
    // Every status other than WIN is labelled as a loss.
    return std::string(status == EndGameStatus::WIN ? "Win_" : "Lose_") +
           std::string(engine::EnumName(levelType));
}

bool EndGameHandler::WantsInterstitial(int n) {
    if (n < CRemoteConfigManager::InterAdShowAtLevel()) return false;
    const auto time = CRemoteConfigManager::TimeDelayShowInter().CurrentSet_IfHaveConfiged(n);
    // Inside this range every level asks for an ad; the spacing rule matters only outside it.
    if (time.LevelStart() <= n && n <= time.LevelEnd()) return true;
    const auto space = CRemoteConfigManager::SpaceLevelShowInter().CurrentSet_IfHaveConfiged(n);
    // A space of 0 has no meaning: no ad rather than a division by zero.
    return space.LevelStart() <= n && n <= space.LevelEnd() && space.space > 0 && n % space.space == 0;
}

void EndGameHandler::OnCheckInterAdsGame(LevelType levelType, EndGameStatus status) {
    // The shown level is the one to play next, so one less is the number cleared: showing 8 gives
    // 7.
    const int n = UserLevelDatas::ShownLevel() - 1;
    // WantsInterstitial repeats this test for its other callers; here it also skips the log line,
    // which is otherwise written whether or not an ad was requested.
    if (n < CRemoteConfigManager::InterAdShowAtLevel()) return;
    if (WantsInterstitial(n)) CostPlatform::ShowInterstitial(GetInterWhere(levelType, status));
    engine::Log::Info("Complete Show inter");
}
