#pragma once
// BaseScene: the component on a screen template's root ("Scenes/PuzzleHomeScene",
// "Scenes/GameScene"). A screen is built once by TempSceneManager and then shown and hidden by
// its canvas group, never destroyed. A screen without a canvas group is left alone by every
// operation (its object is still switched on and off by the manager).
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

class BaseScene : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    FIELDS(BaseScene, engine::Behaviour, _canvasGroup)

    // The group set in the template, else the one on the same object (taken on first use).
    engine::CanvasGroup* canvasGroup();

    // No caller waits on it; kept as the screens' common slot.
    virtual engine::Routine PreLoadScene();
    // Hidden: alpha 0, touches pass through, not interactable.
    virtual void InitScene();
    // Shown: alpha 1, touches caught, interactable; then callback when given.
    virtual void StartScene(std::function<void()> callback = nullptr);
    virtual void UnloadScene();

protected:
    void SetShown(bool shown);
};
