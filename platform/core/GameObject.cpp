/*
 * Builds and rearranges the tree of scene objects, where ownership sits in one list per object:
 * the children of its parent, or the roots of its scene. Re-parenting and reordering move the
 * unique_ptr between or within those lists, while parent_ and scene_ are plain back pointers that
 * must be updated along with them. Creation, attachment, activation and re-parenting report to
 * Lifecycle after the structure is in place, so whatever it runs sees the finished tree.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {

// ---------------------------------------------------------------- creation

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before children, each destructor unregistering itself.
    components_.clear();
    // Cleared in the body, so name_, parent_ and scene_ are still valid while components and
    // children are destroyed.
    children_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    if (parent) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(name));
        GameObject* raw = owned.get();
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        // Must be the first component attached: transform() casts components_[0] without checking
        // its type.
        raw->AddComponent<Transform>();
        Lifecycle::Created(raw);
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
    Lifecycle::Created(raw);
    return raw;
}

// Takes ownership of a non-null component. The back pointer and the list entry are set before
// Lifecycle hears of it, so GetComponent can already find it.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Lifecycle::Attached(raw);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::SwapTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    // The replacement skips Attach and so is not reported as attached; it takes over the old
    // transform's awake_ instead. Assigning to slot 0 then destroys the old transform.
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
    // Read before the flag changes, so Lifecycle can compare. Under an inactive parent this is
    // false and stays false, although activeSelf_ flips.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    Lifecycle::ActiveChanged(this, was);
}

Transform* GameObject::transform() const {
    return components_.empty() ? nullptr : static_cast<Transform*>(components_[0].get());
}

Scene* GameObject::scene() const { return scene_; }

// ---------------------------------------------------------------- hierarchy

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Hands the caller ownership and leaves parent_ and scene_ as they were; dropping the result
// destroys the object. Returns null when no list holds it.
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
    // A cycle would cut the subtree off from its scene and make walks up parent_ endless.
    // IsChildOf is false for the object itself, hence the separate test.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot set the parent of '" + name_ + "' to one of its own descendants.");
        return;
    }
    bool was = activeInHierarchy();
    Transform* t = transform();
    // Called while parent_ still names the old parent.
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
    // Moving an active object from an active parent to an inactive one gives was true and a
    // current state of false, with activeSelf_ untouched.
    Lifecycle::ActiveChanged(this, was);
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
    // The target is the final position: in A B C D, moving A to 2 leaves B C D after the erase,
    // then gives B C A D. A target of 3 inserts at the end.
    int target = std::clamp(index, 0, last);
    if (target == current) return;
    auto owned = std::move((*list)[current]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + target, std::move(owned));
}

// The huge index is clamped to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty steps are skipped, so "Panel//Title" and "Panel/Title/" both find what
        // "Panel/Title" does.
        if (!part.empty()) {
            const GameObject* next = nullptr;
            // Takes the first live match in sibling order and never backtracks: if that "Panel"
            // has no "Title", a later "Panel" is not tried.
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
    // An empty path yields this object, while a path of slashes alone yields none.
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

}  // namespace engine
