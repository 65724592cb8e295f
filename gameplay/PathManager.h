#pragma once
// Marks the board's top path (the road along the parking slots) for whoever places screen
// elements over it (the warning text of the gameplay overlay). A scene singleton of the gameplay
// scene.
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "shell/MonoSingleton.h"

class PathManager : public MonoSingleton<PathManager> {
public:
    engine::Ref<engine::GameObject> _topPath;

    engine::GameObject* topPath() const { return _topPath.Get(); }

    FIELDS(PathManager, MonoSingleton<PathManager>, _topPath)
};
