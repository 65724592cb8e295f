#include "gameplay/LoadingScenes.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "shell/AssetCatalogManager.h"
#include "shell/ConsentAdsDialogs.h"
#include "shell/GameDefine.h"
#include "shell/GameManager.h"
#include "shell/LoadingManager.h"
#include "shell/SoundManager.h"
#include "shell/TempDialogManager.h"
#include "shell/TempSceneManager.h"

engine::Event<> LoadingScenes::onLoadingFinish;

namespace {

std::function<engine::Routine()>& InstalledRankingCheck() {
    static engine::Fresh<std::function<engine::Routine()>> check;
    return check;
}

}  // namespace

void LoadingScenes::SetRankingCheck(std::function<engine::Routine()> check) {
    InstalledRankingCheck() = std::move(check);
}

bool LoadingScenes::HasRankingCheck() {
    return static_cast<bool>(InstalledRankingCheck());
}

bool LoadingScenes::isConsent() {
    return engine::Settings::Shared().HasKey(GameDefine::_KEY_ADS_CONSENT);
}

bool LoadingScenes::isCompleteTutorial() {
    return UserLevelDatas::ShownLevel() > 1;
}

bool LoadingScenes::isLoadToGameSceneDirectly() {
    if (!isCompleteTutorial()) return true;
    return CRemoteConfigManager::StartsLevelDirectly(UserLevelDatas::ShownLevel());
}

void LoadingScenes::OnEnable() {
    engine::Ref<LoadingScenes> self(this);
    SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
        if (self) self->LoadDataDone();
    });
}

void LoadingScenes::OnDisable() {
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

void LoadingScenes::Start() {
    StartCoroutine(StartUp());
}

void LoadingScenes::LoadDataDone() {
    isLoadDataDone = true;
    CheckLoadAllDone();
}

void LoadingScenes::CheckLoadAllDone() {
    if (asyncLoadDone) return;
    asyncLoadDone = StartCoroutine(CheckLoadDone());
}

engine::Routine LoadingScenes::StartUp() {
    StartCoroutine(ReportProgress());
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadScene(true);
    if (AssetCatalogManager* catalog = AssetCatalogManager::Instance()) catalog->Init(true);
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    StartCoroutine(LoadWorldScene());
    // Read before the data-loaded event, as the level track reports it at this moment.
    const char* firstScreen =
        isCompleteTutorial() && !developerLevel ? TempSceneManager::kHomeScene : TempSceneManager::kGameScene;
    if (TempSceneManager* screens = TempSceneManager::Instance())
        StartCoroutine(screens->PreLoadScene(firstScreen));
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    if (!isConsent() && !developerLevel) {
        if (GameManager* dialogs = GameManager::Instance())
            dialogs->OnShowDialog<ConsentAdsDialogs>(kConsentDialog, {}, nullptr, false);
    }
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    co_await RankingCheck();
    if (TempDialogManager* builder = TempDialogManager::Instance())
        builder->StartCoroutine(builder->PreloadDialog());
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    // Haptics: the desktop has none to initialise.
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    ++startupStep_;
    co_await engine::WaitForEndOfFrame();
    isInitDone = true;
    CheckLoadAllDone();
}

engine::Routine LoadingScenes::LoadWorldScene() {
    asyncGameScene = engine::SceneManager::LoadSceneAsync(kWorldScene, engine::LoadSceneMode::Single);
    if (!asyncGameScene) {
        engine::Log::Error(std::string("The world scene ") + kWorldScene + " cannot be loaded.");
        co_return;
    }
    asyncGameScene->allowSceneActivation = false;
    std::shared_ptr<engine::AsyncOperation> operation = asyncGameScene;
    co_await engine::WaitUntil([operation] { return operation->isDone; });
}

float LoadingScenes::StartupProgress() const {
    const float world = asyncGameScene ? std::min(asyncGameScene->progress / 0.9f, 1.0f) : 0.0f;
    const float steps = std::min(startupStep_ / 8.0f, 1.0f);
    // The rest of the bar is the hand-over, after the consent answer.
    return 0.3f * steps + 0.2f * world + (isLoadDataDone ? 0.2f : 0.0f);
}

// The cover's bar: how far the start-up has come, once a frame until it hands over.
engine::Routine LoadingScenes::ReportProgress() {
    while (!handedOver_) {
        LoadingManager::callbackProgress.Invoke(StartupProgress());
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine LoadingScenes::RankingCheck() {
    if (const auto& check = InstalledRankingCheck()) {
        co_await check();
        co_return;
    }
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
}

engine::Routine LoadingScenes::CheckLoadDone() {
    co_await engine::WaitUntil([this] { return isLoadDataDone && isInitDone; });
    if (!developerLevel) co_await engine::WaitUntil([] { return isConsent(); });
    co_await RankingCheck();
    if (std::shared_ptr<engine::AsyncOperation> operation = asyncGameScene)
        co_await engine::WaitUntil([operation] { return operation->isDone || operation->progress >= 0.9f; });
    co_await engine::WaitForEndOfFrame();
    LoadAllDone();
    co_await engine::WaitForEndOfFrame();
}

void LoadingScenes::LoadAllDone() {
    handedOver_ = true;
    LoadingManager::callbackProgress.Invoke(1.0f);
    if (asyncGameScene) asyncGameScene->allowSceneActivation = true;
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (developerLevel) {
        if (launcher) JoinDeveloperLevel(launcher, *developerLevel);
    } else if (isLoadToGameSceneDirectly() && LevelLiveRules::HasLive()) {
        // With no life left the home screen opens instead, where Play offers the refill.
        if (launcher) {
            launcher->PreloadHomeScene(nullptr);
            launcher->PreloadGameScene();
            launcher->JoinGameNormal(UserLevelDatas::ShownLevel());
        }
    } else {
        if (launcher) launcher->PreloadGameScene();
        TempSceneManager* screens = TempSceneManager::Instance();
        if (screens && screens->GetScene(TempSceneManager::kHomeScene)) {
            screens->ShowScene(TempSceneManager::kHomeScene);
        } else if (launcher) {
            // The pre-built screen was chosen before the save had loaded, so a returning player
            // may find only the game screen built; a show of an unbuilt screen would leave him
            // on an empty screen once the cover lifts.
            launcher->PreloadHomeScene([] {
                if (TempSceneManager* built = TempSceneManager::Instance())
                    built->ShowScene(TempSceneManager::kHomeScene);
            });
        }
    }
    onLoadingFinish.Invoke();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(kMusicKey);
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadScene(false);
}

// The same road as the first level of a fresh install; a level without text takes the player
// home, as every join does. The developer is told first why the level will not play.
// A level that plays becomes the player's level, as the developer panel's play-level does: the
// level's tutorials, its dialogs and the next level all go by the player's level, so board N
// played at player level 1 would teach the first tap and name "Level 1".
void LoadingScenes::JoinDeveloperLevel(JoinGameManager* launcher, int level) {
    const std::string which =
        "Level " + std::to_string(level) + " cannot start: the level catalogue " + GameLevelConfigs::PATH;
    const auto catalogue = GameLevelConfigs::Instance();
    if (!catalogue)
        engine::Log::Error(which + " cannot be read.");
    else if (catalogue->GetLevelJson(level).empty())
        engine::Log::Error(which + " gives it no text.");
    else if (UserLevelDatas* track = UserLevelDatas::Instance(); track && track->CurrentLevelUI() != level)
        track->SetCurrentLevelUi(level);
    launcher->PreloadHomeScene(nullptr);
    launcher->PreloadGameScene();
    launcher->JoinGameNormal(level);
}
