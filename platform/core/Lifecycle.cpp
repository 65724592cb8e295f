/*
 * Turns reports of created, attached, switched and destroyed objects into hook calls. Deactivation
 * and destruction run their hooks at once, while waking waits in a shared list as long as a
 * creation batch is open and is done by CloseBatch. Hooks may destroy, move or switch the very
 * objects being walked, so the walks hold Refs and look again after calling out. The flags awake_,
 * enableNotified_ and destroyed_ keep a hook from running twice when two paths reach the same
 * component.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

struct BatchState {
    // Counts nested batches; only the outermost close wakes anything.
    int depth = 0;
    // Objects created, given a component, or activated while the batch was open.
    std::vector<Ref<GameObject>> noted;
};

BatchState& Batch() {
    static BatchState state;
    return state;
}

// Parents come before children: A with children B and C, where B has a child D, gives A, B, D, C.
// Inactive objects are listed too, since they may have been awake earlier and still be due a
// destroy hook.
void CollectSubtree(GameObject* g, std::vector<Ref<GameObject>>& order) {
    order.emplace_back(g);
    for (auto& child : g->children()) CollectSubtree(child.get(), order);
}

}  // namespace

// ---------------------------------------------------------------- entry points

void Lifecycle::Created(GameObject* object) {
    if (BatchOpen()) NoteInBatch(object);
}

void Lifecycle::Attached(Component* component) {
    GameObject* g = component->gameObject_;
    if (BatchOpen()) {
        NoteInBatch(g);
        return;
    }
    if (g && g->activeInHierarchy()) AwakeAndEnable(component);
}

void Lifecycle::ActiveChanged(GameObject* object, bool wasActive) {
    const bool now = object->activeInHierarchy();
    if (wasActive && !now) {
        // Also inside a batch: what already ran its enable hooks must not stay enabled while
        // inactive. Objects made by the batch have run none, so this touches nothing of theirs.
        Deactivate(object);
    } else if (!wasActive && now) {
        if (BatchOpen())
            NoteInBatch(object);  // woken in tree order when the batch closes
        else
            Activate(object);
    }
}

void Lifecycle::EnabledChanged(Behaviour* b) {
    GameObject* g = b->gameObject_;
    // A component that is not awake yet is left alone, because AwakeAndEnable reads enabled_
    // itself when its turn comes. This also covers new components waiting for a batch to close.
    if (!b->awake_ || b->destroyed_ || !g || !g->activeInHierarchy()) return;
    if (b->enabled_)
        AwakeAndEnable(b);
    else
        Disable(b, Leaving::EnabledFlag);
}

bool Lifecycle::RoutinesMayRun(const Behaviour* owner) {
    return owner && owner->gameObject_ && owner->gameObject_->activeInHierarchy();
}

// ---------------------------------------------------------------- enable and disable

void Lifecycle::Disable(Behaviour* b, Leaving why) {
    // Comes before the enableNotified_ test: a behaviour switched off earlier by its flag may
    // still have routines running, and they must stop when its object goes inactive.
    if (why != Leaving::EnabledFlag)
        if (auto* app = Application::Current()) app->StopRoutinesOf(b);
    if (!b->enableNotified_) return;
    // Cleared before the hook, so a hook that deactivates its own object does not get OnDisable a
    // second time.
    b->enableNotified_ = false;
    b->OnDisable();
}

void Lifecycle::AwakeAndEnable(Component* c) {
    Ref<Component> ref(c);
    if (!c->awake_) {
        // Set before Awake is called, so a nested activation from inside the hook cannot run it
        // again.
        c->awake_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (auto* app = Application::Current()) app->RegisterBehaviour(b);
        }
        c->Awake();
        // Awake may have destroyed this component, and then c must not be touched.
        if (!ref) return;
    }
    auto* b = dynamic_cast<Behaviour*>(c);
    // Tested after Awake, which may have changed the flag, deactivated the object, or already
    // caused OnEnable through a nested call. A disabled behaviour therefore gets Awake without
    // OnEnable.
    if (!b || !b->enabled_ || b->enableNotified_) return;
    if (!c->gameObject_ || !c->gameObject_->activeInHierarchy()) return;
    b->enableNotified_ = true;
    if (!b->started_) {
        if (auto* app = Application::Current()) app->QueueStart(b);
    }
    b->OnEnable();
}

void Lifecycle::Activate(GameObject* object) {
    Ref<GameObject> self(object);
    // Goes by index and reads the size each time, because a hook may add components and so move
    // the vector's storage. A component that Attached has already woken passes through
    // AwakeAndEnable without a second hook.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (!self || !object->activeInHierarchy()) return;
        Component* c = object->components_[i].get();
        if (c->destroyed_) continue;
        AwakeAndEnable(c);
    }
    if (!self) return;
    // Walks a copy of the child list, since hooks may reparent, add or destroy children meanwhile.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(object->children_.size());
    for (auto& child : object->children_) kids.emplace_back(child.get());
    for (auto& kid : kids) {
        if (!self || !object->activeInHierarchy()) return;
        GameObject* k = kid.Get();
        // Skips a child that was destroyed or moved to another parent by an earlier hook, or whose
        // own flag is off.
        if (k && k->parent_ == object && k->activeSelf_) Activate(k);
    }
}

void Lifecycle::Deactivate(GameObject* object) {
    Ref<GameObject> self(object);
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (!self) return;
        if (auto* b = dynamic_cast<Behaviour*>(object->components_[i].get()))
            Disable(b, Leaving::Deactivated);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    for (auto& child : object->children_) kids.emplace_back(child.get());
    for (auto& kid : kids) {
        GameObject* k = kid.Get();
        // A child with its own flag off was inactive already, so its branch is not visited.
        if (k && k->parent_ == object && k->activeSelf_) Deactivate(k);
    }
}

// ---------------------------------------------------------------- destruction

void Lifecycle::DestroyNow(GameObject* object) {
    GameObject* const one[] = {object};
    DestroyNow(std::span<GameObject* const>(one));
}

void Lifecycle::DestroyNow(std::span<GameObject* const> objects) {
    std::vector<Ref<GameObject>> tops, subtree;
    for (GameObject* object : objects) {
        if (!object || object->destroyed_) continue;
        tops.emplace_back(object);
        CollectSubtree(object, subtree);
    }
    // Marked before any hook runs, so a hook that destroys one of these objects again returns
    // early instead of freeing it in the middle of the walk. An object passed twice, or together
    // with its parent, gets its hooks once, and its Ref reads none after it is freed.
    for (auto& r : subtree)
        if (r) r->destroyed_ = true;
    // Every disable hook first (as for a deactivation), then every destroy hook, parents before
    // children; only then does anything go, so no hook meets an object already freed.
    for (auto& r : subtree) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (std::size_t i = 0; i < g->components_.size() && r; ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) Disable(b, Leaving::Destroyed);
    }
    for (auto& r : subtree) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (std::size_t i = 0; i < g->components_.size() && r; ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awake_) c->OnDestroy();
        }
    }
    for (auto& top : tops) {
        GameObject* g = top.Get();
        if (!g) continue;
        // Only the tops are detached; their descendants go with them.
        auto owned = g->DetachFromOwner();
        owned.reset();
    }
}

void Lifecycle::DestroyNow(Component* c) {
    if (!c || c->destroyed_) return;
    GameObject* g = c->gameObject_;
    if (g && g->transform() == c) {
        Log::Error("Destroying the transform component is not permitted; destroy the game object instead.");
        return;
    }
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Disable(b, Leaving::Destroyed);
        // OnDisable may have destroyed the component itself, in which case the nested call has
        // finished the work.
        if (!ref) return;
    }
    c->destroyed_ = true;
    if (c->awake_) c->OnDestroy();
    if (!ref || !g) return;
    // Looked up only now, as the hooks may have changed the component list. A component without an
    // object gets its hooks but has no list to leave.
    auto it =
        std::find_if(g->components_.begin(), g->components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != g->components_.end()) g->components_.erase(it);
}

void Destroy(Object* object) {
    if (!object) return;
    if (auto* app = Application::Current()) {
        app->QueueDestroy(object);  // comes back through DestroyImmediate at the end of the frame
        return;
    }
    DestroyImmediate(object);
}

// Null, or an object that is neither kind, fails both casts and is ignored.
void DestroyImmediate(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyNow(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyNow(c);
    }
}

// ---------------------------------------------------------------- creation batches

void Lifecycle::NoteInBatch(GameObject* object) {
    Batch().noted.emplace_back(object);
}

bool Lifecycle::BatchOpen() {
    return Batch().depth > 0;
}

void Lifecycle::OpenBatch() {
    ++Batch().depth;
}

void Lifecycle::CloseBatch() {
    auto& b = Batch();
    if (--b.depth > 0) return;
    // Taken out before any hook runs, because a hook may open a batch of its own and append to the
    // shared list.
    auto noted = std::move(b.noted);
    b.noted.clear();
    // Roots of what was built, in creation order; each is activated once, in tree order.
    std::unordered_set<const GameObject*> inBatch;
    for (auto& r : noted)
        if (r) inBatch.insert(r.Get());
    std::vector<Ref<GameObject>> roots;
    std::unordered_set<const GameObject*> seen;
    for (auto& r : noted) {
        GameObject* g = r.Get();
        // If a parent, its child, the child again and a separate object were noted, the repeat is
        // dropped here, the child is covered by its parent below, and two roots remain.
        if (!g || !seen.insert(g).second) continue;
        bool coveredByAnother = false;
        for (const GameObject* p = g->parent(); p; p = p->parent())
            if (inBatch.count(p)) {
                coveredByAnother = true;
                break;
            }
        if (!coveredByAnother) roots.emplace_back(g);
    }
    // Waking one root may destroy or deactivate a later one, so each is checked again just before
    // its turn.
    for (auto& r : roots)
        if (GameObject* g = r.Get(); g && g->activeInHierarchy()) Activate(g);
}

CreationBatch::CreationBatch() {
    Lifecycle::OpenBatch();
}
// When this is the outermost batch, the Awake and OnEnable hooks run inside this destructor.
CreationBatch::~CreationBatch() {
    Lifecycle::CloseBatch();
}
bool CreationBatch::Open() {
    return Lifecycle::BatchOpen();
}

}  // namespace engine
