#pragma once
// The demo panel's button: a click writes clickedText into the panel's title. It sits on the
// button of resources/Prefabs/DemoPanel.json, which scripts show to check the UI's drawing and
// clicks through the real executable. Owned by its object.
#include <string>

#include "platform/core/Fields.h"
#include "platform/ui/Text.h"

class DemoPanelButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    std::string clickedText = "Clicked";
    FIELDS(DemoPanelButton, engine::Behaviour, title, clickedText)

protected:
    // Listens to the button beside it; the listener goes with this component.
    void Awake() override;
};
