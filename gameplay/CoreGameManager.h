#pragma once
// Runs one level of the puzzle from start to end: takes the level to play, clears the previous
// board, lays out slots, vehicles, garages and passengers, starts play a little over a second
// later, and ends the level when the boarding step reports a win or a loss, announcing each
// stage through static events. A scene singleton of the gameplay scene; the gameplay scope
// supplies its references.
#include <optional>
#include <string>

#include "gameplay/BusManager.h"
#include "gameplay/EndGameStatus.h"
#include "gameplay/GameSnapshot.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/LevelType.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/inject/LifetimeScope.h"
#include "shell/MonoSingleton.h"

class WorldLoader;

class CoreGameManager : public MonoSingleton<CoreGameManager>, public engine::IInjectable {
public:
    static constexpr double kStartDelaySeconds = 1.0;
    static constexpr double kLossDelaySeconds = 2.5;

    engine::Ref<::ParkingLotManager> ParkingLotManager;
    engine::Ref<::PassengerManager> PassengerManager;
    engine::Ref<::BusManager> BusManager;
    engine::Ref<::LevelLoader> LevelLoader;
    ::GameSnapshot* GameSnapshot = nullptr;     // the scope's instance
    ::WorldLoader* WorldLoaderScope = nullptr;  // the world loader, when the world scene has one

    // The model of the level on the board, set at each load; none when the level text could not
    // be played.
    std::optional<GameplayLevelConfigs> CurrentLevelConfig;

    static engine::Event<> onBeforeInitGameCallback;
    static engine::Event<> OnLoadLevel;
    static engine::Event<> onInitGameCallback;
    static engine::Event<> OnStartGame;
    static engine::Event<const std::string&> OnCaptureGameSnapshot;
    static engine::Event<> OnInitLoseGame;
    static engine::Event<EndGameStatus> OnEndGame;
    // levelId, trueLevelType, boostingType, passengerIndex, reason, sink
    static engine::Event<int, LevelType, const std::string&, int, const std::string&, const std::string&>
        OnBoostingUsed;

    void SetLevel(int levelID, const std::string& jsonLevel, LevelType type, LevelType trueLevelType);
    void InitGame();
    void NextLevel(int levelID, const std::string& jsonNextLevel);
    void ReplayGame();
    // Ends the level: the first end of a level counts, later requests in the same level are
    // ignored (two boarding steps can reach the same end).
    void OnEndGameAction(EndGameStatus status);
    // The revive keeps the level in play: it can end again.
    void OnRevive();
    bool IsEnded() const { return ended_; }
    void InformUseBoosting(const std::string& boostingType, const std::string& reason,
                           const std::string& sink);

    // The gameplay scope's references; the world loader comes from the world scope above it.
    void Inject(const engine::Resolver& resolver) override;

    std::string GetSnapshoot() const;
    void SaveGameSnapshot();
    // Rebuilds a board from a snapshot text: the playable part from its level root with the
    // snapshot rules, then the open slots and the parked vehicles with their passengers. A text
    // that does not read, or names what this board's catalogues lack, is logged and the level on
    // the board starts fresh: nothing is half restored. No start event, no match log.
    void LoadSnapshot(const std::string& snapshotData);
    // Developer command: logs the board's snapshot and rebuilds the board from a fresh one.
    void TestSnapShot();
    // Why the board cannot lay the model out (a colour or vehicle type the catalogues lack, a
    // vehicle template that cannot be read); empty when it can. The launcher asks before it
    // switches to the game screen.
    static std::string LayoutProblem(const GameplayLevelConfigs& model);

    FIELDS(CoreGameManager, MonoSingleton<CoreGameManager>, ParkingLotManager, PassengerManager, BusManager,
           LevelLoader)

private:
    engine::Routine InitGameRoutine();
    engine::Routine StartGameRoutine();
    engine::Routine LoseRoutine();
    // Clears the board and lays out the stored level; false when its text cannot be played.
    bool LoadGame();
    // Checks what the catalogue and colour tables must hold before anything is placed.
    bool CanLayOut(const GameplayLevelConfigs& model) const;
    // Why the snapshot cannot go on this board; empty when it can.
    std::string SnapshotProblem(const GameSnapshot::StateSnapShot& state) const;
    void LoadLevel(LevelType levelType, const GameplayLevelConfigs& model, bool isSnapShot);
    ::LevelLoader* Loader() const;

    bool ended_ = false;
};
