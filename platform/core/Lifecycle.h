#pragma once
// The engine's internal hook runner: the one place that decides when creation, enable,
// disable and destroy hooks run. Not for game code.
namespace engine {

class Component;
class GameObject;

struct Lifecycle {
    // The object became active in the hierarchy (or was created active): creation and enable
    // hooks of every component that needs them, then the children, in tree order.
    static void Activate(GameObject* object);
    // The object stopped being active in the hierarchy: disable hooks and routines stop.
    static void Deactivate(GameObject* object);
    // A component was attached to an object that is already active.
    static void AwakeAndEnable(Component* component);
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    // Batches (see CreationBatch).
    static void NoteCreatedInBatch(GameObject* object);
};

}  // namespace engine
