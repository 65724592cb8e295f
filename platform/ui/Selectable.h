#pragma once
// Base of the controls the player presses (buttons, toggles, sliders, input fields, drop-downs):
// whether it is interactable (its own flag and every canvas group above), and the visual
// transition between its states (normal, pressed, disabled): a colour tint of its target graphic
// faded over colors.fadeDuration, or a sprite swap on its target image. Owned by its object.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFields.h"

namespace engine {

class Image;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef selectedSprite;
    SpriteRef disabledSprite;
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above allow interaction.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    // The graphic the transition acts on (by default the graphic on this object).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Applies the look of the state (instantly, or with the fade).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and transitions when it changed.
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    // Whether the state counts this control as selected (input fields while typing).
    virtual bool IsSelectedForTransition() const { return false; }

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool hasState_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    Ref<Graphic> targetGraphic_;

    UI_FIELDS(Selectable)
};

}  // namespace engine
