/*
 * Connects components to their game object and behaviours to the running Application. Accessors
 * fall back to null or an empty name when there is no game object, and coroutine calls are
 * forwarded to the application with the behaviour as owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

Behaviour::~Behaviour() {
    // There may be no current application, for example when a behaviour outlives it; then there is
    // nothing to unregister from.
    if (auto* app = Application::Current()) {
        app->StopRoutinesOf(this);
        app->UnregisterBehaviour(this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enableNotified_; }

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again must not report a change to Lifecycle.
    if (enabled_ == value) return;
    enabled_ = value;
    Lifecycle::EnabledChanged(this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    auto* app = Application::Current();
    if (!app) return {};
    if (!Lifecycle::RoutinesMayRun(this)) {
        Log::Error("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
        return {};
    }
    return app->StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine handle) {
    if (auto* app = Application::Current()) app->StopRoutine(handle);
}

void Behaviour::StopAllCoroutines() {
    if (auto* app = Application::Current()) app->StopRoutinesOf(this);
}

}  // namespace engine
