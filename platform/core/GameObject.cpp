#include "platform/core/GameObject.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Application.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

struct BatchState {
    int depth = 0;
    std::vector<Ref<GameObject>> created;
};

BatchState& Batch() {
    static BatchState state;
    return state;
}

}  // namespace

// ---------------------------------------------------------------- creation

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before children, each destructor unregistering itself.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    if (parent) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(name));
        GameObject* raw = owned.get();
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        raw->AddComponent<Transform>();
        if (CreationBatch::Open()) Lifecycle::NoteCreatedInBatch(raw);
        return raw;
    }
    Scene* scene = SceneManager::CreationScene();
    return CreateInScene(*scene, name);
}

GameObject* GameObject::CreateInScene(Scene& scene, const std::string& name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = owned.get();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    raw->AddComponent<Transform>();
    if (CreationBatch::Open()) Lifecycle::NoteCreatedInBatch(raw);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (CreationBatch::Open()) {
        Lifecycle::NoteCreatedInBatch(this);
        return;
    }
    if (activeInHierarchy()) Lifecycle::AwakeAndEnable(raw);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::SwapTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    if (!components_.empty()) transform->awake_ = components_[0]->awake_;
    if (components_.empty())
        components_.push_back(std::move(transform));
    else
        components_[0] = std::move(transform);
}

// ---------------------------------------------------------------- state

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (CreationBatch::Open()) return;  // the batch runs the hooks when it closes
    if (was && !now) Lifecycle::Deactivate(this);
    if (!was && now) Lifecycle::Activate(this);
}

Transform* GameObject::transform() const {
    return components_.empty() ? nullptr : static_cast<Transform*>(components_[0].get());
}

Scene* GameObject::scene() const { return scene_; }

// ---------------------------------------------------------------- hierarchy

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (scene_)
        list = &scene_->roots_;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot set the parent of '" + name_ + "' to one of its own descendants.");
        return;
    }
    bool was = activeInHierarchy();
    Transform* t = transform();
    if (t) t->OnBeforeParentChange(newParent, worldPositionStays);
    auto owned = DetachFromOwner();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        Scene* s = scene_ ? scene_ : SceneManager::CreationScene();
        SetSceneRecursive(s);
        s->roots_.push_back(std::move(owned));
    }
    if (t) {
        t->OnAfterParentChange(worldPositionStays);
        t->MarkPoseChanged();  // a new parent chain is a new world pose, whatever the local one
    }
    bool now = activeInHierarchy();
    if (CreationBatch::Open()) return;
    if (was && !now) Lifecycle::Deactivate(this);
    if (!was && now) Lifecycle::Activate(this);
}

static std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* g) {
    if (g->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&g->parent()->children());
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<GameObject>>* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    (void)SiblingList;
    if (!list || list->empty()) return;
    int current = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    int target = std::clamp(index, 0, last);
    if (target == current) return;
    auto owned = std::move((*list)[current]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + target, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : current->children_)
                if (c->name_ == part && !c->destroyed_) {
                    next = c.get();
                    break;
                }
            current = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current == this && !path.empty() ? nullptr : current);
}

std::string GameObject::HierarchyPath() const {
    return parent_ ? parent_->HierarchyPath() + "/" + name_ : name_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

// ---------------------------------------------------------------- lifecycle

void Lifecycle::AwakeAndEnable(Component* c) {
    Ref<Component> ref(c);
    if (!c->awake_) {
        c->awake_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (auto* app = Application::Current()) app->RegisterBehaviour(b);
        }
        c->Awake();
        if (!ref) return;
    }
    auto* b = dynamic_cast<Behaviour*>(c);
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
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (!self || !object->activeInHierarchy()) return;
        Component* c = object->components_[i].get();
        if (c->destroyed_) continue;
        AwakeAndEnable(c);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    kids.reserve(object->children_.size());
    for (auto& child : object->children_) kids.emplace_back(child.get());
    for (auto& kid : kids) {
        if (!self || !object->activeInHierarchy()) return;
        GameObject* k = kid.Get();
        if (k && k->parent_ == object && k->activeSelf_) Activate(k);
    }
}

void Lifecycle::Deactivate(GameObject* object) {
    Ref<GameObject> self(object);
    auto* app = Application::Current();
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (!self) return;
        auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
        if (!b) continue;
        if (app) app->StopRoutinesOf(b);
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            b->OnDisable();
        }
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    for (auto& child : object->children_) kids.emplace_back(child.get());
    for (auto& kid : kids) {
        GameObject* k = kid.Get();
        if (k && k->parent_ == object && k->activeSelf_) Deactivate(k);
    }
}

namespace {

void MarkDestroyed(GameObject* g, std::vector<Ref<GameObject>>& order) {
    order.emplace_back(g);
    for (auto& child : g->children()) MarkDestroyed(child.get(), order);
}

}  // namespace

void Lifecycle::DestroyNow(GameObject* object) {
    if (!object || object->destroyed_) return;
    Ref<GameObject> self(object);
    std::vector<Ref<GameObject>> subtree;
    MarkDestroyed(object, subtree);
    for (auto& r : subtree)
        if (r) r->destroyed_ = true;
    // Disable hooks first (as for a deactivation), then destroy hooks, parents before children.
    auto* app = Application::Current();
    for (auto& r : subtree) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            if (app) app->StopRoutinesOf(b);
            if (b->enableNotified_) {
                b->enableNotified_ = false;
                b->OnDisable();
                if (!r) break;
            }
        }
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
    if (!self) return;
    auto owned = object->DetachFromOwner();
    owned.reset();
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
        if (auto* app = Application::Current()) app->StopRoutinesOf(b);
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            b->OnDisable();
            if (!ref) return;
        }
    }
    c->destroyed_ = true;
    if (c->awake_) c->OnDestroy();
    if (!ref || !g) return;
    auto it = std::find_if(g->components_.begin(), g->components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != g->components_.end()) g->components_.erase(it);
}

void Lifecycle::NoteCreatedInBatch(GameObject* object) { Batch().created.emplace_back(object); }

CreationBatch::CreationBatch() { ++Batch().depth; }

CreationBatch::~CreationBatch() {
    auto& b = Batch();
    if (--b.depth > 0) return;
    auto created = std::move(b.created);
    b.created.clear();
    // Roots of what was built, in creation order; each is activated once, in tree order.
    std::unordered_set<const GameObject*> inBatch;
    for (auto& r : created)
        if (r) inBatch.insert(r.Get());
    std::vector<GameObject*> roots;
    std::unordered_set<const GameObject*> seen;
    for (auto& r : created) {
        GameObject* g = r.Get();
        if (!g || !seen.insert(g).second) continue;
        bool coveredByAnother = false;
        for (const GameObject* p = g->parent(); p; p = p->parent())
            if (inBatch.count(p)) {
                coveredByAnother = true;
                break;
            }
        if (!coveredByAnother) roots.push_back(g);
    }
    std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());
    for (auto& r : rootRefs)
        if (GameObject* g = r.Get(); g && g->activeInHierarchy()) Lifecycle::Activate(g);
}

bool CreationBatch::Open() { return Batch().depth > 0; }

// ---------------------------------------------------------------- destroy entry points

void Destroy(Object* object) {
    if (!object) return;
    if (auto* app = Application::Current()) {
        app->QueueDestroy(object);
        return;
    }
    DestroyImmediate(object);
}

void DestroyImmediate(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyNow(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyNow(c);
    }
}

}  // namespace engine
