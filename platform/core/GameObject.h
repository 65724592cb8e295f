#pragma once
// Scene objects: a name, an active flag, a layer, a transform, components, and children in
// sibling order. Root objects belong to a scene; children belong to their parent.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    // Creates an active object under `parent`, or as a root of the scene objects are created in
    // (the active scene, or the scene being built). It carries a Transform.
    static GameObject* Create(const std::string& name = "New Game Object", GameObject* parent = nullptr);
    static GameObject* CreateInScene(Scene& scene, const std::string& name = "New Game Object");

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const;
    Scene* scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object under `newParent` (none: a root of its scene). The transform decides
    // what worldPositionStays keeps.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by path of child names ("Panel/Title"); none when any step is missing.
    GameObject* Find(const std::string& path) const;
    // The path of names from the scene root, for logs and tests.
    std::string HierarchyPath() const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Swaps in a transform of a derived kind (a RectTransform for UI objects). Call before
    // anything holds the old transform.
    template <class T>
    T* ReplaceTransform() {
        static_assert(std::is_base_of_v<Transform, T>);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        SwapTransform(std::move(owned));
        return raw;
    }

    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Application;
    friend struct Lifecycle;
    friend void DontDestroyOnLoad(GameObject* object);
    friend class SceneManager;
    friend class Transform;

    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> transform);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Destroys an object or component at the end of the frame (a scene object with its subtree).
void Destroy(Object* object);
// Destroys at once: hooks run now, and handles read as none when this returns.
void DestroyImmediate(Object* object);
// Keeps a root object (with its subtree) across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

// Creation batches: while one is open, objects and components are created without their hooks;
// when the outermost closes, creation and enable hooks run in tree order. Templates and scene
// builds use it so that a creation hook can reach any other component of what is being built.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
    static bool Open();
};

}  // namespace engine
