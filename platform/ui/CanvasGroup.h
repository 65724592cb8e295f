#pragma once
// Fades and gates a whole subtree: alpha multiplies every graphic below; interactable false
// makes every selectable below ignore the player; blocksRaycasts false lets touches pass
// through the graphics below to whatever lies under them. Groups multiply down the tree unless
// one sets ignoreParentGroups. A disabled group has no effect. Owned by its object.
#include "platform/core/Component.h"
#include "platform/ui/UiFields.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined alpha and interactable state of the groups above and on this object.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;

    UI_FIELDS(CanvasGroup)
};

}  // namespace engine
