#pragma once
// The puzzle's world: the world scene's scope, whose entry point loads the gameplay scene and
// its user-interface scene next to it, and later the environment scene around the board. The
// game screen waits for IsInitialized before it hands a level to the core flow. Created by the
// world scope's container, one per run of the world scene.
#include "platform/core/Fields.h"
#include "platform/core/Task.h"
#include "platform/inject/LifetimeScope.h"
#include "platform/inject/MessageBroker.h"

struct WorldLoaderMsg {};

class WorldLoader : public engine::IStartable {
public:
    static constexpr const char* kGameplayScene = "Gameplay";
    static constexpr const char* kGameplayUiScene = "Gameplay_UI";
    static constexpr const char* kEnvironmentScene = "Gameplay_Enviroment";

    // Set once both scenes have loaded; never cleared within a run.
    static inline bool IsInitialized = false;
    bool isEnviromentLoaded = false;

    // The entry point: starts the scene loading and returns.
    void Start() override;
    // At every level load: the environment scene once, then the environment of the player's
    // level for the board rules. Not awaited by the caller.
    void LoadEnviroment();

    engine::Task<> LoadWorld();
    engine::Task<> LoadEnviromentAsync();

private:
    bool environmentLoading_ = false;
};

class WorldLoaderScope : public engine::LifetimeScope {
protected:
    void Configure(engine::ContainerBuilder& builder) override;

public:
    FIELDS(WorldLoaderScope, engine::LifetimeScope)
};
