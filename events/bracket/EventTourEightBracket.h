#pragma once
// The bracket event kind: an eight-player knockout against generated opponents. The player pays
// 20 gems once the lobby is full, then plays one level per round while the lobby simulator
// settles every other match; a won match claims that round's step of the record's reward
// ladder (through the screens). One object per saved record, owned by the record; the only
// saved values are the player's bracket score and the ladder.
#include <cstdint>
#include <functional>
#include <string>

#include "data/CostConfig.h"
#include "data/EventTypeAction.h"
#include "platform/core/Event.h"

class BracketMatchModel;
class RewardStepConfig;

class EventTourEightBracket : public EventTypeAction {
public:
    static constexpr const char* KEY_BRACKET_EVENT_USER_SCORE = "KEY_BRACKET_EVENT_USER_SCORE";
    static constexpr int FAKE_JOIN_BRACKET_COST = 20;
    static constexpr int INIT_EVENT_SCORE = 100;

    void ClickEvent() override;
    void JoinGameEvent() override;
    void LeaveGameEvent() override;

    static CostConfig GetCostJoinBracket();
    // Opens the lobby when the price can be paid now and opponents can be generated; pays
    // nothing (the full lobby does).
    bool TryJoinGameEvent();
    void OnParticipantsJoin(int total);
    void OnUserMatchStarted();
    // The end of the player's level of the current match.
    void OnWinMatch();
    void OnLoseMatch();

    int GetUserEventScore();
    static int RoundToStep(int round);
    const RewardStepConfig* GetRewardsConfigByRound(int round) const;
    void ClaimRewardsByRound(int round);
    BracketMatchModel* CurrentMatch();
    BracketMatchModel* GetMatchById(int id) const;
    // Whether an opponent can be made: a bot needs a name and an avatar.
    static bool CanGenerateOpponents();

    using Key = const void*;
    using GameplayEnd = std::function<void(BracketMatchModel* match, bool isWin)>;
    void AssignOnGameplayEndCallback(Key key, GameplayEnd cb);
    void UnAssignOnGameplayEndCallback(Key key) { onGameplayEndCallback.Remove(engine::EventKey::Tag(key)); }

    engine::Event<BracketMatchModel*, bool> onGameplayEndCallback;

private:
    void OpenDialogAfterGame(int matchId, bool isWin);

    BracketMatchModel* currentMatch = nullptr;  // in the handler's tournament; forgotten on leave
};
