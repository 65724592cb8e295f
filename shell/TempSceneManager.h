#pragma once
// TempSceneManager: builds each full screen ("Scenes/" + name) once, under its own object, and
// shows and hides it. Screens are never destroyed and the map never loses an entry; showing a
// name that was never built does nothing (nothing is built on show). A MonoSingleton of the
// first scene's kept managers; main thread only.
#include <map>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/BaseScene.h"
#include "shell/MonoSingleton.h"

class TempSceneManager : public MonoSingleton<TempSceneManager> {
public:
    static constexpr const char* kHomeScene = "PuzzleHomeScene";
    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kFolder = "Scenes/";

    std::string curSceneName;
    std::map<std::string, engine::Ref<BaseScene>> scenes;

    FIELDS(TempSceneManager, engine::Behaviour)

    const std::string& CurrentSceneName() const { return curSceneName; }

    // Builds (or finds) the screen and leaves it active with its canvas hidden; resumes on later
    // frames, so callers run it as a routine and wait for its end.
    engine::Routine PreLoadScene(std::string sceneName);
    // The built screen, activated and hidden; else built from its template; none without one.
    BaseScene* CreateScene(const std::string& sceneName);
    void ShowScene(const std::string& sceneName);
    void UnLoadScene(const std::string& sceneName);

    // The screen built under that name, or none.
    BaseScene* GetScene(const std::string& sceneName) const;
};
