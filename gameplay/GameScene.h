#pragma once
// GameScene: the game screen around the board ("Scenes/GameScene"). Each show raises its init
// event and starts the level of the current join record (DelayStartGame); every level start,
// next levels and replays on the same screen included, runs the start-of-level offer rule.
//
// The offers and the rush-hour check belong to layers above this folder (shop, features, events):
// they install their entry points with SetHooks. A hook left empty opens nothing; the rush-hour
// wait then ends at once.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/LevelType.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/BaseScene.h"

class JoinPuzzleGame;
class GameplayLevelConfigs;

class GameScene : public BaseScene {
public:
    static engine::Event<> onSceneInitCallback;

    FIELDS(GameScene, BaseScene)

    // From the current join record; none or 0 when it is not a puzzle record.
    JoinPuzzleGame* JoinData() const;
    std::string JsonLevel() const;
    ::LevelType LevelType() const;
    ::LevelType TrueLevelType() const;
    int Level() const;
    const GameplayLevelConfigs* LevelConfig() const;

    void StartScene(std::function<void()> callback = nullptr) override;
    void UnloadScene() override;

    // The start-of-level offer rule.
    void ShowPackageAction();
    // Opens the no-ads offer unless the player removed the ads; true when it opened.
    bool ShowNoAdsPackage();
    bool ShowStorePackage();
    bool ShowAdsBonusPackage();

    struct Hooks {
        std::function<void(bool isNoAds)> showSalePackageInGame;  // SalePackageInGameDialog::ShowDialog
        std::function<void()> showAdsBonus;                       // AdsBonusDialog::ShowDialog
        // EventRushHourHandler::OnBeginGameMatch: a routine the level start waits for.
        std::function<engine::Routine()> onBeginGameMatch;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

private:
    engine::Routine DelayStartGame();
    void OnStartGameDo();
    engine::Routine StartGameFlow();
};
