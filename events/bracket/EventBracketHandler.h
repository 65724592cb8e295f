#pragma once
// The bracket lobby and its match simulator: one application-wide instance, created on first
// access and kept across scene loads. It seats the player and seven generated opponents at
// random intervals, seeds a tournament, counts every ready match down and settles every match
// but the player's with a coin flip after a random delay. Every draw comes from the engine's
// generator, so a fixed seed repeats the tournament. Leaving drops the tournament and stops
// every countdown and simulation.
#include <memory>
#include <string>
#include <vector>

#include "events/bracket/BracketModel.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class EventTourEightBracket;

class EventBracketHandler : public MonoSingleton<EventBracketHandler> {
    ENGINE_TYPE_NAME("EventBracketHandler")

public:
    static constexpr float SEARCH_ONLINE_BRACKET_DURATION_BY_SECS = 4.0f;
    static constexpr float BYES_GENERATION_MAX_INTERVAL_BY_SECS = 1.0f;
    static constexpr float START_MATCH_COUNT_DOWN_BY_SECS = 5.0f;
    static constexpr float BYES_MATCH_DURATION_BY_SECS = 10.0f;
    static constexpr int BYES_MAX_INIT_SCORE = 300;
    static constexpr int TotalParticipants = BracketModel::TOTAL_PARTICIPANTS;

    EventTourEightBracket* eventAction = nullptr;
    std::vector<BracketParticipantPtr> participants;

    // The tournament, made on first access with a random id.
    BracketModel* Bracket();
    bool HasBracket() const { return bracket != nullptr; }
    const BracketParticipantPtr& DefaulParticipant();

    void OnUserJoinedLobby(EventTourEightBracket* action);
    void OnUserLeavedLobby();
    BracketMatchModel* GetMatchById(int id) const;
    BracketMatchModel* GetMatchByUser(const std::string& userId) const;
    static int TotalRounds() { return BracketModel::TotalRounds(); }
    static int TotalMatches() { return BracketModel::TotalMatches(); }
    // Completes the user's ongoing match with the user as winner; none without one.
    BracketMatchModel* OnUserWin(const std::string& userId);

    using Key = const void*;
    void AssignParticipantsJoinedCallback(Key key, std::function<void(int)> cb);
    void AssignMatchStatusChangedCallback(Key key, std::function<void(int, BracketMatchStatus)> cb);
    void AssignMatchCountdownCallback(Key key, std::function<void(int, float)> cb);
    void UnAssignParticipantsJoinedCallback(Key key) {
        onParticipantsJoined.Remove(engine::EventKey::Tag(key));
    }
    void UnAssignMatchStatusChangedCallback(Key key) {
        onMatchStatusChanged.Remove(engine::EventKey::Tag(key));
    }
    void UnAssignMatchCountdownCallback(Key key) { onStartMatchCountdown.Remove(engine::EventKey::Tag(key)); }

    engine::Event<int, float> onStartMatchCountdown;
    engine::Event<int, BracketMatchStatus> onMatchStatusChanged;
    engine::Event<int> onParticipantsJoined;

    void Init() override;

private:
    void OnMatchStatusChangedCallback(int id, BracketMatchStatus status);
    engine::Routine Lobby(uint64_t lobby);
    engine::Routine Countdown(int matchId);
    engine::Routine Simulate(int matchId);

    std::unique_ptr<BracketModel> bracket;
    std::unique_ptr<BracketModel> dropped;  // the last tournament left, kept one lobby longer
    BracketParticipantPtr defaulParticipant;
    uint64_t lobbies = 0;  // which lobby a routine serves
};
