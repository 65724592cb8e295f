/*
 * Searches only the top-level objects of the active scene, by name or by component; their children
 * are not visited.
 */
#pragma once
// Lookups among the active scene's root objects, in root order.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

class RootSceneHelper {
public:
    // The first match wins when names repeat; null when there is none.
    static engine::GameObject* FindRootObject(const std::string& name) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name() == name) return root;
        return nullptr;
    }

    // Takes at most one T from each root.
    template <class T>
    static std::vector<T*> FindRootObjectsOfType() {
        std::vector<T*> out;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (T* t = root->GetComponent<T>()) out.push_back(t);
        return out;
    }
};
