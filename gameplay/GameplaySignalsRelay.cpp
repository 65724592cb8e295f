/*
 * Subscribes one forwarding lambda to each listed event of the launcher and the managers, and
 * raises the event's twin in GameplaySignals with the same arguments, except that a vehicle is
 * reduced to its id. Data flows the other way only for the passenger query, a function handed to
 * GameplaySignals and run when that side asks. Install and Uninstall have to stay in step: an
 * event added in one must be removed in the other.
 */
#include "gameplay/GameplaySignalsRelay.h"

#include "data/GameplaySignals.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/Scene.h"

namespace {
// Only the address matters: it is unique in the program and gives these static lambdas, which have
// no owning object, one key to be removed by.
const int relayTag = 0;
engine::EventKey Key() {
    return engine::EventKey::Tag(&relayTag);
}
}  // namespace

void GameplaySignalsRelay::Install() {
    // The launcher's start and end of a match: what the match log opens and closes its records on.
    JoinGameManager::onStartGame.Add(Key(), [](int level, LevelType type, int extra) {
        GameplaySignals::onStartGame.Invoke(level, type, extra);
    });
    JoinGameManager::onEndGame.Add(Key(), [] { GameplaySignals::onEndGame.Invoke(); });
    CoreGameManager::OnStartGame.Add(Key(), [] { GameplaySignals::OnStartGame.Invoke(); });
    CoreGameManager::OnEndGame.Add(Key(), [](EndGameStatus s) { GameplaySignals::OnEndGame.Invoke(s); });
    CoreGameManager::OnCaptureGameSnapshot.Add(
        Key(), [](const std::string& snapshot) { GameplaySignals::OnCaptureGameSnapshot.Invoke(snapshot); });
    CoreGameManager::OnBoostingUsed.Add(
        Key(), [](int level, LevelType type, const std::string& booster, int passenger,
                  const std::string& reason, const std::string& sink) {
            GameplaySignals::OnBoostingUsed.Invoke(level, type, booster, passenger, reason, sink);
        });
    BusManager::OnBusStartMove.Add(Key(), [](BusObject* bus, bool moves) {
        // The id stands in for the vehicle, since the receiver may not know BusObject. A null
        // vehicle is passed on as no id rather than dropped, so the receiver still learns of the
        // event.
        GameplaySignals::OnBusStartMove.Invoke(bus ? std::optional<int>(bus->BusID()) : std::nullopt, moves);
    });
    ParkingLotManager::OnParkingLotOpen.Add(Key(),
                                            [](int slot) { GameplaySignals::OnParkingLotOpen.Invoke(slot); });
    GameplaySignals::InstallPassengerQuery([]() -> std::optional<std::vector<int>> {
        // Looked up on each query, because the board can come and go after Install. No value means
        // there is no board to ask, which differs from a list that is empty.
        CoreGameManager* core = CoreGameManager::Instance();
        if (!core || !core->PassengerManager) return std::nullopt;
        return core->PassengerManager->GetAvailablePassengerVisualIndices();
    });
}

void GameplaySignalsRelay::Uninstall() {
    JoinGameManager::onStartGame.Remove(Key());
    JoinGameManager::onEndGame.Remove(Key());
    CoreGameManager::OnStartGame.Remove(Key());
    CoreGameManager::OnEndGame.Remove(Key());
    CoreGameManager::OnCaptureGameSnapshot.Remove(Key());
    CoreGameManager::OnBoostingUsed.Remove(Key());
    BusManager::OnBusStartMove.Remove(Key());
    ParkingLotManager::OnParkingLotOpen.Remove(Key());
    // An empty function takes the place of the query installed above.
    GameplaySignals::InstallPassengerQuery({});
}
