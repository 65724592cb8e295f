/*
 * Provides one host component for ad coroutines and for the application's awake, pause and destroy
 * events. Instance finds or creates it on demand; pause and destroy are raised only by the
 * component that _instance refers to, so a duplicate stays silent.
 */
#include "ads/OrvexLifecycleEvents.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/MobileAdsSdk.h"

OrvexLifecycleEvents* OrvexLifecycleEvents::Instance() {
    if (OrvexLifecycleEvents* live = _instance.Get()) return live;
    auto* app = engine::Application::Current();
    // Returns null outside play, so callers must check the result.
    if (!app || !app->isPlaying()) return nullptr;
    engine::GameObject* host = engine::SceneManager::FindRootObject(kObjectName);
    if (!host) host = engine::GameObject::Create(kObjectName);
    auto* events = host->GetComponent<OrvexLifecycleEvents>();
    if (!events) events = host->AddComponent<OrvexLifecycleEvents>();
    events->SetEnabled(true);
    engine::DontDestroyOnLoad(host);
    _instance = events;
    return events;
}

void OrvexLifecycleEvents::RegisterEvent(const engine::EventKey& key, std::function<void()> onAwake,
                                         std::function<void()> onDestroy) {
    applicationAwakeEvent.Add(key, std::move(onAwake));
    applicationDestroyEvent.Add(key, std::move(onDestroy));
    // Raised on registration, so a subscriber that comes after the host woke still gets its call.
    applicationAwakeEvent.Invoke();
}

void OrvexLifecycleEvents::Awake() {
    if (!_instance) _instance = this;
}

void OrvexLifecycleEvents::OnApplicationPause(bool paused) {
    if (_instance.Get() != this) return;
    applicationPauseEvent.Invoke(paused);
    if (engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current())
        sdk->ReportAppState(paused ? engine::AppState::Background : engine::AppState::Foreground);
}

void OrvexLifecycleEvents::OnDestroy() {
    if (_instance.Get() != this) return;
    // Raised while _instance is still set, so handlers calling Instance get this host.
    applicationDestroyEvent.Invoke();
    _instance = nullptr;
}
