#pragma once
// Delivers an event to the handlers of one kind on an object (every active and enabled
// behaviour implementing it, in component order), or to the nearest object up the hierarchy
// that has such a handler. A handler that throws is logged; the others still run.
#include <exception>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace engine {

namespace ExecuteEvents {

template <class I>
std::vector<Ref<Behaviour>> Handlers(const GameObject* target) {
    std::vector<Ref<Behaviour>> out;
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return out;
    for (auto& c : target->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->IsDestroyed() && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) out.emplace_back(b);
    }
    return out;
}

template <class I>
bool CanHandle(const GameObject* target) {
    return !Handlers<I>(target).empty();
}

// Calls fn(handler) on each handler of kind I on target; whether there was one.
template <class I, class F>
bool Execute(GameObject* target, F&& fn) {
    auto handlers = Handlers<I>(target);
    for (auto& h : handlers) {
        Behaviour* b = h.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<I*>(b));
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        } catch (...) {
            Log::Exception("unknown exception in a pointer handler");
        }
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor with a handler of kind I; none without one.
template <class I>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->parent())
        if (CanHandle<I>(g)) return g;
    return nullptr;
}

// Executes on GetEventHandler<I>(root) and returns that object.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
    GameObject* target = GetEventHandler<I>(root);
    if (target) Execute<I>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
