#pragma once
// GameInternetHandler: the no-internet rule. A change to offline opens NoInternetDialogs when the
// remote flag "no_internet_popup_enable" allows it; a change to online closes an open one. The
// reachability event fires on changes only, so a device offline from the first frame sees no
// dialog until it has been online once. Placed with the first scene's managers.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

class GameInternetHandler : public engine::Behaviour {
public:
    FIELDS(GameInternetHandler, engine::Behaviour)

    void OnInternetChanged(bool isOnline);

protected:
    void Start() override;
    void OnDisable() override;
};
