#pragma once
// The passengers of a level as the rest of the board asks for them: clearing and laying out the
// queues with the board, the passengers still waiting (for the logs and the board snapshot), and
// the vehicle fill of the boosters. A scene singleton of the gameplay scene; the queues, the
// boarding step and the end test arrive with the passengers themselves, behind these calls.
#include <vector>

#include "gameplay/LevelType.h"
#include "platform/core/Fields.h"
#include "shell/MonoSingleton.h"

class BusObject;
class GameplayLevelConfigs;

class PassengerManager : public MonoSingleton<PassengerManager> {
public:
    void Clear() {}
    void OnLoadLevel(const GameplayLevelConfigs& /*levelConfig*/, LevelType /*type*/, bool /*isSnapshot*/) {}
    // Positions in the level's passenger list of those standing first in each queue slot (-1 for
    // an empty slot).
    std::vector<int> GetAvailablePassengerVisualIndices() const { return {}; }
    // Colour ids of every passenger still to board.
    std::vector<int> GetAvaiblePassengerID() const { return {}; }
    // Fills the vehicle's free seats at once (helicopter, complete-bus booster).
    void PassengerMoveByVip(BusObject* /*bus*/) {}

    FIELDS(PassengerManager, MonoSingleton<PassengerManager>)
};
