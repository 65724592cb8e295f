#pragma once
// The pose of a scene object relative to its parent. The hierarchy itself lives on GameObject;
// the transform reads it. Derived kinds (RectTransform) replace it on UI objects.
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform* parent() const;
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(const std::string& path) const;
    Transform* root() const;

    // Called by the hierarchy when the parent changes, before the change; a derived transform
    // keeps its world pose when asked to.
    virtual void OnBeforeParentChange(GameObject* /*newParent*/, bool /*worldPositionStays*/) {}
    virtual void OnAfterParentChange(bool /*worldPositionStays*/) {}
};

}  // namespace engine
