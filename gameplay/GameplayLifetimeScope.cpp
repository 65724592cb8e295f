/*
 * Fills the scene's container with a message broker, the managers referenced by the scope's own
 * fields, and a snapshot registered by type, not as an existing object.
 */
#include "gameplay/GameplayLifetimeScope.h"

#include "gameplay/WorldLoader.h"

void GameplayLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterMessageBroker<WorldLoaderMsg>();
    builder.RegisterComponent(CoreGameManager.Get());
    builder.RegisterComponent(ParkingLotManager.Get());
    builder.RegisterComponent(PassengerManager.Get());
    builder.RegisterComponent(BusManager.Get());
    builder.RegisterComponent(LevelLoader.Get());
    builder.Register<GameSnapshot>();
}
