#pragma once
// A button: onClick is raised when the player presses and releases on it (without dragging
// away into a scroll), while it is active and interactable. Owned by its object.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UiFields.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;

    UI_FIELDS(Button)
};

}  // namespace engine
