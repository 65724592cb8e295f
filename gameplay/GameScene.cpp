/*
 * Runs the game screen from its show to the offer made at the start of a level. StartScene
 * launches a routine that waits for the world, subscribes to the core manager's start event and
 * hands it the level read from the current join record. When that event fires, a second routine
 * awaits the begin-match hook and then picks an offer. The shop and event code is reached only
 * through the installed hooks, each tested before it is called.
 */
#include "gameplay/GameScene.h"

#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/WorldLoader.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Scene.h"
#include "shell/LoadingManager.h"

engine::Event<> GameScene::onSceneInitCallback;

namespace {

GameScene::Hooks& InstalledHooks() {
    static engine::Fresh<GameScene::Hooks> hooks;
    return hooks;
}

}  // namespace

// Replaces the whole set at once: an entry left empty in the new set also drops the one installed
// earlier.
void GameScene::SetHooks(Hooks hooks) {
    InstalledHooks() = std::move(hooks);
}

const GameScene::Hooks& GameScene::GetHooks() {
    return InstalledHooks();
}

// Tries the two wrapping records first and returns the puzzle inside, then falls back to a bare
// puzzle record. The pointer is not owned and is looked up again by each getter, so do not keep it
// across a change of join record.
JoinPuzzleGame* GameScene::JoinData() const {
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (!launcher) return nullptr;
    if (auto* room = launcher->GetJoinGameData<JoinGameDataNormal>()) return room->puzzle.get();
    if (auto* event = launcher->GetJoinGameData<JoinGameDataEvent>()) return event->puzzle.get();
    return launcher->GetJoinGameData<JoinPuzzleGame>();
}

std::string GameScene::JsonLevel() const {
    JoinPuzzleGame* data = JoinData();
    return data ? data->jsonLevel : std::string();
}

::LevelType GameScene::LevelType() const {
    JoinPuzzleGame* data = JoinData();
    return data ? data->levelType : ::LevelType::NORMAL;
}

::LevelType GameScene::TrueLevelType() const {
    JoinPuzzleGame* data = JoinData();
    return data ? data->TrueLevelType() : ::LevelType::NORMAL;
}

int GameScene::Level() const {
    JoinPuzzleGame* data = JoinData();
    return data ? data->level : 0;
}

// Points into the record's own optional, so it is valid only as long as that record and its config
// are.
const GameplayLevelConfigs* GameScene::LevelConfig() const {
    JoinPuzzleGame* data = JoinData();
    return data && data->LevelConfig ? &*data->LevelConfig : nullptr;
}

void GameScene::StartScene(std::function<void()> callback) {
    GameplayStartup::ShowHud(true);
    BaseScene::StartScene(std::move(callback));
    // Listeners run before the start routine is launched, so what they set up is in place when it
    // begins.
    onSceneInitCallback.Invoke();
    StartCoroutine(DelayStartGame());
}

engine::Routine GameScene::DelayStartGame() {
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadScene(true);
    co_await engine::WaitUntil([] { return WorldLoader::IsInitialized; });
    co_await engine::WaitForEndOfFrame();
    // The screen can be shown repeatedly; removing first keeps one subscription, so a level start
    // does not launch the offer flow twice.
    CoreGameManager::OnStartGame.Remove(this);
    engine::Ref<GameScene> self(this);
    CoreGameManager::OnStartGame.Add(this, [self] {
        if (self) self->OnStartGameDo();
    });
    co_await engine::WaitForEndOfFrame();
    auto* core = engine::SceneManager::FindFirstObjectOfType<CoreGameManager>();
    if (!core) {
        engine::Log::Error("The game screen found no CoreGameManager; level " + std::to_string(Level()) +
                           " cannot start.");
        co_return;
    }
    // The level data must be set before InitGame, and the subscription above must already exist by
    // then, or a start event raised during it would be missed.
    core->SetLevel(Level(), JsonLevel(), LevelType(), TrueLevelType());
    core->InitGame();
}

void GameScene::UnloadScene() {
    GameplayStartup::ShowHud(false);
    BaseScene::UnloadScene();
}

void GameScene::OnStartGameDo() {
    StartCoroutine(StartGameFlow());
}

engine::Routine GameScene::StartGameFlow() {
    // The offer waits until the hook's routine has finished; with no hook it follows immediately.
    if (const auto& begin = GetHooks().onBeginGameMatch) co_await begin();
    ShowPackageAction();
}

void GameScene::ShowPackageAction() {
    const ::LevelType trueType = TrueLevelType();
    if (trueType == ::LevelType::RANKING || trueType == ::LevelType::DAILY) {
        ShowStorePackage();
        return;
    }
    const int level = UserLevelDatas::ShownLevel();
    if (level < 5) return;
    auto catalogue = GameLevelConfigs::Instance();
    const LevelDifficulty difficulty =
        catalogue ? catalogue->GetLevelDifficulty(level) : LevelDifficulty::EASY;
    // A hard level ends here unless ads were removed; then ShowNoAdsPackage returns false and the
    // level number decides as usual. Without a catalogue the level counts as EASY and skips this
    // step.
    if (difficulty == LevelDifficulty::HARD && ShowNoAdsPackage()) return;
    if (level % 3 == 0) {
        ShowStorePackage();
        return;
    }
    // Reached only when the level is not a multiple of 3: level 10 gets the ads bonus, level 15
    // has already taken the store offer, and level 7 gets nothing.
    if (level % 5 == 0) ShowAdsBonusPackage();
}

bool GameScene::ShowNoAdsPackage() {
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (store && store->isRemoveAds) return false;
    if (const auto& show = GetHooks().showSalePackageInGame) show(true);
    return true;
}

bool GameScene::ShowStorePackage() {
    if (const auto& show = GetHooks().showSalePackageInGame) show(false);
    return true;
}

bool GameScene::ShowAdsBonusPackage() {
    if (const auto& show = GetHooks().showAdsBonus) show();
    return true;
}
