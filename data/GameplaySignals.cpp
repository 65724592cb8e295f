/*
 * Defines the events and holds the one passenger query that an upper layer installs and the data
 * layer calls.
 */
#include "data/GameplaySignals.h"

#include <utility>
#include "platform/core/FreshGame.h"

engine::Event<int, LevelType, int> GameplaySignals::onStartGame;
engine::Event<> GameplaySignals::onEndGame;
engine::Event<> GameplaySignals::OnStartGame;
engine::Event<EndGameStatus> GameplaySignals::OnEndGame;
engine::Event<const std::string&> GameplaySignals::OnCaptureGameSnapshot;
engine::Event<int, LevelType, const std::string&, int, const std::string&, const std::string&>
    GameplaySignals::OnBoostingUsed;
engine::Event<std::optional<int>, bool> GameplaySignals::OnBusStartMove;
engine::Event<int> GameplaySignals::OnParkingLotOpen;

namespace {
// A function-local static is built on first use, so installing does not depend on the order of
// static initialisation.
GameplaySignals::PassengerQuery& Query() {
    static engine::Fresh<GameplaySignals::PassengerQuery> query;
    return query;
}
}  // namespace

void GameplaySignals::InstallPassengerQuery(PassengerQuery query) {
    // Replaces any earlier query.
    Query() = std::move(query);
}

bool GameplaySignals::IsPassengerQueryInstalled() {
    return static_cast<bool>(Query());
}

std::optional<std::vector<int>> GameplaySignals::GetAvailablePassengerVisualIndices() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!Query()) return std::nullopt;
    return Query()();
}
