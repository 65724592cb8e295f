#pragma once
// HomeScene: the home screen ("Scenes/PuzzleHomeScene"). Each show raises the init event on which
// the home widgets refresh and the level track replays its queued unlocks, then hands over to the
// home page manager, which queues and runs the home pop-ups.
//
// The home layer sits above this folder: it installs its page manager's entry point with
// SetOnLoadSceneDone. Until then the show ends with the init event.
#include <functional>

#include "data/HomeSceneSignals.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/BaseScene.h"

class HomeScene : public BaseScene {
public:
    // One event with the saved parts' view of it (the level track listens there).
    static inline engine::Event<>& onSceneInitCallback = HomeSceneSignals::onSceneInitCallback;

    FIELDS(HomeScene, BaseScene)

    void InitScene() override;
    void StartScene(std::function<void()> callback = nullptr) override;

    // Stands for starting HomePageManager::OnLoadSceneDone as a routine on the page manager.
    using LoadSceneDone = std::function<void()>;
    static void SetOnLoadSceneDone(LoadSceneDone handler);
    static bool HasOnLoadSceneDone();
};
