#pragma once
// What the player data hears of the puzzle and of its level launcher, which sit above it in the
// build. Each event here stands for the one of the same name in gameplay (CoreGameManager,
// BusManager, ParkingLotManager) or in the launcher (JoinGameManager): the upper layer forwards
// its own event into this one when it starts, so a listener here hears the gameplay event in the
// order it subscribed. Until an upper layer is installed nothing is raised. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EndGameStatus.h"
#include "data/LevelType.h"
#include "platform/core/Event.h"

class GameplaySignals {
public:
    // JoinGameManager::onStartGame: level, level type, extra parking slots opened at the start.
    static engine::Event<int, LevelType, int> onStartGame;
    // JoinGameManager::onEndGame: the end dialog of a game is up (a win, or a loss given up).
    static engine::Event<> onEndGame;

    // CoreGameManager::OnStartGame: play of a laid-out level begins.
    static engine::Event<> OnStartGame;
    // CoreGameManager::OnEndGame, after OnCaptureGameSnapshot.
    static engine::Event<EndGameStatus> OnEndGame;
    static engine::Event<const std::string&> OnCaptureGameSnapshot;
    // CoreGameManager::OnBoostingUsed: level id, true level type, booster name, head-of-queue
    // passenger index (-1 when none), reason, sink.
    static engine::Event<int, LevelType, const std::string&, int, const std::string&, const std::string&>
        OnBoostingUsed;
    // BusManager::OnBusStartMove: the tapped vehicle's BusID (none when the vehicle is gone) and
    // whether it drives.
    static engine::Event<std::optional<int>, bool> OnBusStartMove;
    // ParkingLotManager::OnParkingLotOpen: the index of the opened slot.
    static engine::Event<int> OnParkingLotOpen;

    // PassengerManager::GetAvailablePassengerVisualIndices, head of the queue first; none when
    // no board is there to ask. A lookup that throws passes the error on to its caller.
    using PassengerQuery = std::function<std::optional<std::vector<int>>()>;
    static void InstallPassengerQuery(PassengerQuery query);
    static bool IsPassengerQueryInstalled();
    static std::optional<std::vector<int>> GetAvailablePassengerVisualIndices();
};
