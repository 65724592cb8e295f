#pragma once
// Base of the game's icon buttons: the click sound, and the notification dot a derived button
// decides on. A button on the same object calls ClickButton; the object owns both.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

class BaseButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panelNoti;  // optional

    FIELDS(BaseButton, engine::Behaviour, panelNoti)

    // Derived buttons call this first, then do their own action.
    virtual void ClickButton();
    virtual void CheckNoti() {}
    virtual void ShowNoti(bool isOn);

protected:
    void Awake() override;
};
