/*
 * Start-up goes from Init, which creates the object, to Awake, which asks for the dependency
 * check, to the check's callback, which is the one place here that sets isInitialize.
 */
#include "analytics/OrvexFirebase.h"

#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"

void OrvexFirebase::Awake() {
    if (engine::Application* app = engine::Application::Current(); app && app->isPlaying())
        engine::DontDestroyOnLoad(gameObject());
    // GetOrSet is given an empty default, so firebaseToken ends up empty when the pool holds no
    // token.
    firebaseToken = FDataPool::Instance().GetOrSet<std::string>(ORVEX_FIREBASE_TOKEN, "");
    engine::AnalyticsService::Installed().CheckAndFixDependencies([](engine::DependencyStatus status) {
        if (status == engine::DependencyStatus::Available) {
            isInitialize = true;
            engine::Log::Info("OrvexFirebase: the analytics service started");
            SetFirebaseUserId();
        } else {
            // On this path isInitialize keeps its initial false and no user id is set.
            engine::Log::Error(std::string("OrvexFirebase: Could not resolve all analytics dependencies: ") +
                               engine::DependencyStatusName(status));
        }
    });
}

void OrvexFirebase::SetFirebaseUserId() {
    engine::AnalyticsService::Installed().SetUserId(FDeviceInfoRepo::DeviceId);
}

// Init yields once and does not look at isInitialize, so the modules after it must not take the
// service as started.
FEnumerator OrvexInitFirebase::Init() {
    engine::GameObject::Create("OrvexFirebase")->AddComponent<OrvexFirebase>();
    co_yield nullptr;
}
