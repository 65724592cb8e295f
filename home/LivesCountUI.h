#pragma once
// The home top bar's lives: the count of lives, kept in step with the saved lives part. It stands
// in for the in-game HUD's lives widget (LiveTopBarUI, with its refill countdown) until that one
// is placed on the home template as well.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Text.h"

class LivesCountUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtValue;

    FIELDS(LivesCountUI, engine::Behaviour, txtValue)

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
