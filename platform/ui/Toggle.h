#pragma once
// An on/off control. A click flips isOn; setting isOn from code raises onValueChanged too, but
// only when the value really changes (SetIsOnWithoutNotify raises nothing). In a toggle group,
// turning one on turns the others off, and the group may forbid turning the last one off. The
// checkmark graphic is shown while on (faded, or at once). Owned by its object; game classes
// (a tab of a tab bar) derive from it.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    UIEvent<bool> onValueChanged;
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // The checkmark, shown while on.
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* value);

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
