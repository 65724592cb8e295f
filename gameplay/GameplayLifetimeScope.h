#pragma once
// The gameplay scene's scope: makes the level's managers known to one another (the core flow's
// references, the board snapshot's) and reaches the world loader through the world scene's scope
// above it, when that scene is loaded. On the gameplay scene's root.
#include "gameplay/BusManager.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameSnapshot.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/Fields.h"
#include "platform/inject/LifetimeScope.h"

class GameplayLifetimeScope : public engine::LifetimeScope {
public:
    engine::Ref<::CoreGameManager> CoreGameManager;
    engine::Ref<::ParkingLotManager> ParkingLotManager;
    engine::Ref<::PassengerManager> PassengerManager;
    engine::Ref<::BusManager> BusManager;
    engine::Ref<::LevelLoader> LevelLoader;

    GameplayLifetimeScope() { parentTypeName = "WorldLoaderScope"; }

    FIELDS(GameplayLifetimeScope, engine::LifetimeScope, CoreGameManager, ParkingLotManager, PassengerManager,
           BusManager, LevelLoader)

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};
