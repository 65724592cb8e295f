#pragma once
// Where an event game's level ends: the launcher hands the end of a star, bracket or win-streak
// level here, and the event kind takes it from there (a round cleared or failed, a match won or
// lost, a star game scored). The star game's balls are the level's passengers: a passenger of
// colour c who boarded counts one ball of kind c (colours run 1 to 10).
#include <string>

class EventStarModel;
class GameplayLevelConfigs;
class JoinGameDataEvent;

class EventLevelHook {
public:
    // Installs the launcher's event-end handler and follows the end-of-level board snapshot.
    static void Install();
    static void OnEventLevelEnd(JoinGameDataEvent& record, bool isWin);
    // Fills the model from the level and, for a loss, the passengers still waiting in the
    // snapshot text (empty: none boarded).
    static void FillStarModel(EventStarModel& model, const GameplayLevelConfigs* level, bool isWin,
                              const std::string& snapshot);
};
