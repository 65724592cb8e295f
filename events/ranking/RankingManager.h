#pragma once
// The end of ranking periods: at every start the loading sequence asks the manager for the
// saved ranking entries whose period has ended, and each gets a notice on the home screen's
// pop-up queue, shown one after the other. The notice is a dialog with a leaderboard and a
// Continue button.
#include <functional>
#include <string>

#include "events/leaderboard/LeaderBoardLayout.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"

class EndRankingSessionDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EndRankingSessionDialogs";

    engine::Ref<LeaderBoardLayout> leaderboardLayout;
    engine::Ref<engine::Button> btnContinue;
    std::function<void()> callback;

    FIELDS(EndRankingSessionDialogs, BaseDialog, leaderboardLayout, btnContinue)

    void ParseData(const std::string& keyLeaderboard, std::function<void()> onContinue);
    void ClickContinue();

protected:
    void Awake() override;
};

class RankingManager : public MonoSingleton<RankingManager> {
    ENGINE_TYPE_NAME("RankingManager")

public:
    FIELDS(RankingManager, engine::Behaviour)

    // The loading sequence's ranking step, run to its end.
    engine::Routine OnRankingResponse();
    // The home action of one ended period: the dialog, waited for until it has closed.
    static engine::Routine DoEndRankingSession();
};
