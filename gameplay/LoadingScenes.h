#pragma once
// LoadingScenes: the start-up driver on the first scene. Behind the loading cover it starts the
// world scene's load, pre-builds the screen the player most likely sees first, asks for ads
// consent when it was never asked, and waits for the player's data, a consent answer and the
// world; then it lets the world activate, enters the level or shows the home screen, raises
// onLoadingFinish, starts the music and uncovers the screen. It never waits for the network, the
// server, the SDK or a remote value (only the stored copy or default is read).
//
// The ranking check belongs to the events layer above this folder: it installs its routine with
// SetRankingCheck. Until then the check only spends its two frame ends.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class JoinGameManager;

class LoadingScenes : public engine::Behaviour {
public:
    static constexpr const char* kWorldScene = "WorldLoader";
    static constexpr const char* kConsentDialog = "Dialogs/ConsentAdsDialogs";
    // The game's one music track, a key of "Configs/SoundConfigs".
    static constexpr const char* kMusicKey = "bgm_main";

    // The developer's shortcut (--level N): no consent question, and level N is joined in place
    // of the start-up's own choice. Set before the first frame.
    std::optional<int> developerLevel;

    bool isLoadDataDone = false;
    bool isInitDone = false;
    static engine::Event<> onLoadingFinish;
    engine::Coroutine asyncLoadDone;
    std::shared_ptr<engine::AsyncOperation> asyncGameScene;

    FIELDS(LoadingScenes, engine::Behaviour)

    static bool isConsent();
    static bool isCompleteTutorial();
    static bool isLoadToGameSceneDirectly();

    void LoadDataDone();
    void CheckLoadAllDone();

    // RankingManager::OnRankingResponse.
    static void SetRankingCheck(std::function<engine::Routine()> check);
    static bool HasRankingCheck();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine StartUp();
    engine::Routine LoadWorldScene();
    engine::Routine CheckLoadDone();
    engine::Routine RankingCheck();
    void LoadAllDone();
    void JoinDeveloperLevel(JoinGameManager* launcher, int level);
    engine::Routine ReportProgress();
    float StartupProgress() const;

    int startupStep_ = 0;
    bool handedOver_ = false;
};
