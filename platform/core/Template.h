#pragma once
// Templates (prefabs): an object tree read from a JSON file and kept as a prototype, then copied
// as often as the game asks. The prototype lives in a scene of its own under an inactive holder,
// so its components exist (GetComponent works on a template) but never wake; the store (Assets)
// owns the templates it reads, shared with whoever holds them.
//
// File format. A template file is one object; a scene file (Worlds/) is a list of root objects.
//   {
//     "name": "InfoDialogs",          optional; a template's root defaults to the file's name
//     "active": true,                 optional, default true
//     "layer": 5,                     optional, default 0
//     "transform": {"position": "0,1,0", "euler": "0,90,0", "scale": "1,1,1"},
//                                     or "rotation": "x,y,z,w"; UI objects use the key their
//                                     transform kind registers ("rectTransform", TransformKinds.h)
//     "components": [
//       {"type": "BaseDialog", "enabled": true, "fields": {"panel": "Panel", "transitionTime": 0.2}}
//     ],
//     "children": [{"name": "Panel", ...}]
//   }
// "type" is a registered component type's full name or C++ name; "fields" takes the FIELDS
// members (Fields.h gives each type's text). References are paths from the template's root; in a
// scene file they start with a root object's name. An unknown type, field or key, a value of the
// wrong shape or a reference to nothing fails the whole file: nothing of it is built, and the
// error names the file and the JSON pointer of the bad value.
//
// Copies are built inside a CreationBatch: every object and component exists, with its fields
// set and its references pointing into the copy, before the first creation hook runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

class Template {
public:
    // `source` names the file in errors ("Dialogs/InfoDialogs.json"); its stem names a root
    // that has no name of its own. None, with `error` set, when the file is refused.
    static std::shared_ptr<Template> Parse(std::string_view text, const std::string& source,
                                           std::string& error);
    static std::shared_ptr<Template> FromJson(const FieldJson& json, const std::string& source,
                                              std::string& error);

    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& source() const { return source_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // The prototype root of a one-object template (none for a scene file of several): read it,
    // do not change it.
    GameObject* root() const { return roots_.size() == 1 ? roots_.front() : nullptr; }
    template <class T>
    T* GetComponent() const {
        return root() ? root()->GetComponent<T>() : nullptr;
    }

    // A copy of the root under `parent` (none: a root of the scene objects are created in),
    // named like the root + "(Clone)".
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // The component T of the copy's root; none when the copy has none.
    template <class T>
    T* Instantiate(GameObject* parent = nullptr) const {
        GameObject* copy = Instantiate(parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Copies of every root into `scene`, names kept (scene files).
    std::vector<GameObject*> InstantiateInto(Scene& scene) const;

private:
    Template();

    std::string source_;
    std::unique_ptr<Scene> store_;  // in no scene list, so searches never see the prototypes
    GameObject* holder_ = nullptr;  // inactive: nothing under it wakes
    std::vector<GameObject*> roots_;
};

// Copies a live object with its subtree under `parent` (none: a root of the creation scene),
// named like the original + "(Clone)". The copy takes the original's local pose, active flags,
// layers and every registered component with its fields; references to objects inside the
// copied tree point into the copy, references outside keep their target. A component type
// without FIELDS cannot be copied: it is left out (logged).
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
Object* InstantiateReturningCopyOf(const GameObject* original, GameObject* parent, const Object* wanted);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* component, GameObject* parent = nullptr) {
    if (!component || !component->gameObject()) return nullptr;
    return dynamic_cast<T*>(InstantiateReturningCopyOf(component->gameObject(), parent, component));
}

// An object tree in the template format (references as paths from `root`), for tests and dumps.
FieldJson Dump(const GameObject* root);
// A scene's roots as a scene file would list them.
FieldJson Dump(const Scene& scene);
// Every loaded scene, then the objects kept across loads: [{"scene": name, "roots": [...]}, ...].
FieldJson DumpLoadedScenes();

}  // namespace engine
