#pragma once
// The SDK's own start of the analytics service: an initialisation module that creates the
// persistent object "OrvexFirebase", whose component checks the service's dependencies and, when
// they are usable, marks the SDK's analytics as started and identifies the user by the SDK device
// id. The mediation reads isInitialize.
#include <atomic>
#include <string>

#include "online/sdk/IFInit.h"
#include "platform/core/Component.h"

class OrvexFirebase : public engine::Behaviour {
public:
    static constexpr const char* ORVEX_FIREBASE_TOKEN = "orvex_analytics_firebase_token";
    static inline std::atomic<bool> isInitialize{false};
    static inline std::string firebaseToken;

    static void SetFirebaseUserId();

protected:
    void Awake() override;
};

class OrvexInitFirebase : public IFInit {
public:
    FEnumerator Init() override;
};
