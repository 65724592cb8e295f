#pragma once
// The engine's internal hook runner: the one place that decides when creation, enable,
// disable and destroy hooks run, and when routines stop. Not for game code.
//
// A component's hooks, in order:
//   Awake      once, the first time its object is active in the hierarchy (inside AddComponent
//              on an active object, or when a creation batch closes, or at a later activation)
//   OnEnable   each time it becomes enabled and its object active in the hierarchy; a
//              behaviour's first one queues its Start for the next update
//   OnDisable  each time that stops holding, being destroyed included
//   OnDestroy  once, when it or its object is destroyed, if Awake ran
// Routines started on a behaviour stop when its object is deactivated or when it (or its
// object) is destroyed, before OnDisable runs. Clearing only the enabled flag leaves them running.
//
// GameObject, Behaviour, the scenes and the templates report what happened through the entry
// points below; they never call hooks themselves.
#include <span>

namespace engine {

class Behaviour;
class Component;
class GameObject;

struct Lifecycle {
    // An object was created (with its transform).
    static void Created(GameObject* object);
    // A component was attached to `component->gameObject()`.
    static void Attached(Component* component);
    // The object's active flag or its parent changed; `wasActive` is its activeInHierarchy
    // before the change.
    static void ActiveChanged(GameObject* object, bool wasActive);
    // A behaviour's enabled flag changed.
    static void EnabledChanged(Behaviour* behaviour);
    // Destroys at once: disable hooks (parents before children), then destroy hooks, then the
    // objects go. Scene unloads and deferred destroys come here too.
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    // The same for several trees at once (the teardown of every scene): every tree's hooks run
    // before the first tree goes.
    static void DestroyNow(std::span<GameObject* const> objects);

    // Whether a routine owned by `owner` may start or go on: the one rule above, as a query.
    static bool RoutinesMayRun(const Behaviour* owner);

    // Creation batches (see CreationBatch in GameObject.h).
    static void OpenBatch();
    static void CloseBatch();
    static bool BatchOpen();

private:
    // Why a behaviour stops being active and enabled; decides whether its routines stop.
    enum class Leaving { EnabledFlag, Deactivated, Destroyed };
    static void Disable(Behaviour* behaviour, Leaving why);
    static void AwakeAndEnable(Component* component);
    static void Activate(GameObject* object);
    static void Deactivate(GameObject* object);
    static void NoteInBatch(GameObject* object);
};

}  // namespace engine
