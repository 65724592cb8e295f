#pragma once
// The mediation's host object: the component on the kept object "OrvexMediationEvents". It
// forwards the application's pause and its own destruction, and the services run their retry
// routines on it. This machine's mobile ads network has no application-state notifier of its
// own, so the host tells it when the application goes to the background and comes back.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class OrvexLifecycleEvents : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "OrvexMediationEvents";

    static inline engine::Event<bool> applicationPauseEvent;
    static inline engine::Event<> applicationAwakeEvent;
    static inline engine::Event<> applicationDestroyEvent;

    // The registered host; else the object of that name (created when missing) with this
    // component (added when missing), enabled and kept across scene loads. None without a
    // running application.
    static OrvexLifecycleEvents* Instance();
    // Adds the two handlers and raises the awake event at once.
    static void RegisterEvent(const engine::EventKey& key, std::function<void()> onAwake,
                              std::function<void()> onDestroy);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static inline engine::Ref<OrvexLifecycleEvents> _instance;
};
