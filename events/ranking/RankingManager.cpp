/*
 * Queues one notice per ended ranking period. OnRankingResponse only adds the actions;
 * DoEndRankingSession later opens the dialog and lasts until it is closed, which the Continue
 * button does after running its callback.
 */
#include "events/ranking/RankingManager.h"

#include "data/UserRankingDatas.h"
#include "events/common/UiBind.h"
#include "shell/GameManager.h"
#include "shell/HomeActionQueueSeam.h"

void EndRankingSessionDialogs::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnContinue, this, &EndRankingSessionDialogs::ClickContinue);
}

void EndRankingSessionDialogs::ParseData(const std::string& keyLeaderboard,
                                         std::function<void()> onContinue) {
    callback = std::move(onContinue);
    if (leaderboardLayout) leaderboardLayout->ParseKey(keyLeaderboard, 0);
}

void EndRankingSessionDialogs::ClickContinue() {
    // Runs before the close, so the callback works while the dialog is still open.
    if (callback) callback();
    ClickCloseDialog();
}

engine::Routine RankingManager::OnRankingResponse() {
    co_await engine::WaitForEndOfFrame();
    if (UserRankingDatas* rankings = UserRankingDatas::Instance())
        for (UserRankingData* ended : rankings->RankEndSessions()) {
            (void)ended;  // the notice carries no data
            HomeActionQueueSeam::AddAction("DoEndRankingSession", &RankingManager::DoEndRankingSession);
        }
    co_await engine::WaitForEndOfFrame();
}

engine::Routine RankingManager::DoEndRankingSession() {
    co_await engine::WaitForEndOfFrame();
    GameManager* manager = GameManager::Instance();
    // Ends the action at once when no dialog opened, as there is nothing to wait for.
    if (!manager || !manager->OnShowDialog<EndRankingSessionDialogs>(EndRankingSessionDialogs::kPath))
        co_return;
    // A vanished manager also ends the wait; otherwise the action would never finish.
    co_await engine::WaitUntil([] {
        GameManager* dialogs = GameManager::Instance();
        return !dialogs || !dialogs->IsDialog<EndRankingSessionDialogs>();
    });
}
