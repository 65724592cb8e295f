#pragma once
// Turns the end of a level into what the player sees and what the rest of the game records:
// picks the end dialog by the mode, grants the normal win's level step, closes the match through
// the launcher one frame after the dialog is up, then asks for an interstitial by the remote ad
// rules. A normal loss first offers the revive; the match is closed only when it is declined.
// One application-wide instance, subscribed for its whole life.
#include <string>

#include "gameplay/EndGameStatus.h"
#include "gameplay/LevelType.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class EndGameHandler : public MonoSingleton<EndGameHandler> {
    ENGINE_TYPE_NAME("EndGameHandler")

public:
    static constexpr const char* kWinNormal = "Dialogs/WinGameDialogs";
    static constexpr const char* kLoseNormal = "Dialogs/LoseGameDialog";
    static constexpr const char* kWinDaily = "Dialogs/WinGameDailyDialogs";
    static constexpr const char* kWinDailyChallenge = "Dialogs/WinGameDailyChallengeDialogs";
    static constexpr const char* kLoseDaily = "Dialogs/LoseGameDailyDialog";

    void Init() override;
    void OnEndgame(EndGameStatus status);
    // The normal lose dialog's decline: closes the match now.
    void InformEndgame(LevelType gameLevelType, EndGameStatus status);
    static std::string GetInterWhere(LevelType levelType, EndGameStatus status);
    // The interstitial rule, with n the levels cleared.
    void OnCheckInterAdsGame(LevelType levelType, EndGameStatus status);
    // Whether the rules ask for an interstitial after n levels cleared.
    static bool WantsInterstitial(int levelsCleared);

private:
    void OnEndGameNormal(EndGameStatus status);
    void OnEndGameDailyRank(EndGameStatus status);
    void OnEndGameMonthChallenge(EndGameStatus status);
    engine::Routine invokeEndGame(LevelType gameLevelType, EndGameStatus status);
};
