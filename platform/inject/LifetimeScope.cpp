/*
 * Sets up a scope once: it finds the parent by type name if none is set, fills the registry
 * through Configure, injects the entries and then starts them. A missing parent is only logged.
 */
#include "platform/inject/LifetimeScope.h"

#include "platform/core/Scene.h"

namespace engine {

void LifetimeScope::Build() {
    if (built_) return;
    // Set first, so a nested call returns at once.
    built_ = true;
    if (!parent_ && !parentTypeName.empty()) {
        for (auto* scope : SceneManager::FindObjectsOfType<LifetimeScope>())
            if (scope != this && scope->GetTypeName() == parentTypeName) {
                parent_ = scope;
                break;
            }
        if (!parent_) Log::Warning("LifetimeScope: no parent scope of type " + parentTypeName + " is loaded.");
    }
    Configure(registry_);
    Resolver resolver(this);
    for (auto& type : registry_.order_) {
        auto& r = registry_.entries_.at(type);
        if (r.injectable) r.injectable->Inject(resolver);
    }
    // A second pass, so each Start runs after all injection; one that throws a std::exception does
    // not stop the rest.
    for (auto& type : registry_.order_) {
        auto& r = registry_.entries_.at(type);
        if (!r.startable) continue;
        try {
            r.startable->Start();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

}  // namespace engine
