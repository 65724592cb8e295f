#pragma once
// The SDK start-up module of the mediation: it makes the kept object "OrvexIronSourceEvent",
// whose component passes the application's pause and resume to the mediation network.
#include "online/sdk/IFInit.h"
#include "platform/core/Component.h"

class OrvexInitMediationEvent : public IFInit {
public:
    FEnumerator Init() override;
    // Files the module with the SDK's registration table. Once per process.
    static void Register();
};

class OrvexIronSourceEvent : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "OrvexIronSourceEvent";

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
