#pragma once
// A button that shows a price. The dialog that holds it fills and enables it and pays through
// its own handler; the button itself never pays.
#include <string>

#include "data/CostConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class CostButton : public engine::Behaviour {
public:
    CostType type = CostType::BOOSTER;  // the price kind this button stands for
    engine::Ref<engine::Text> txtValue;
    CostConfig cost;
    engine::Ref<engine::Button> _btn;  // optional

    FIELDS(CostButton, engine::Behaviour, type, txtValue, _btn)

    void ParseData(const CostConfig& value);
    void ParseData(const std::string& value);
    void SetInteractable(bool interactable);
    virtual void ClickStatus();

protected:
    void Awake() override;
};
