#pragma once
// The rush-hour button of the home screen, with the time left in the period. The home layer
// places it; the handler shows it while a session is new or ongoing.
#include "events/rushhour/RushHourTimer.h"
#include "widgets/BaseButton.h"

class RushHourEventIcon : public BaseButton {
public:
    engine::Ref<RushHourTimer> eventTimer;

    FIELDS(RushHourEventIcon, BaseButton, eventTimer)

    static RushHourEventIcon* GetIcon();
    void ClickButton() override;

protected:
    void OnEnable() override;
};
