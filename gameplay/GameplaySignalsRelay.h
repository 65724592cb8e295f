#pragma once
// Hands the puzzle's events down to the player data, which may not see this layer: each event of
// CoreGameManager, BusManager and ParkingLotManager that the data listens to is forwarded into
// its GameplaySignals twin, and the data's passenger query asks the board's PassengerManager.
// Installed once by the app's start-up. The level launcher (JoinGameManager) forwards its own
// onStartGame and onEndGame when it exists; until then whoever starts and closes levels raises
// the GameplaySignals twins itself.
class GameplaySignalsRelay {
public:
    static void Install();
    static void Uninstall();
};
