/*
 * Turns JSON into game object trees, copies such trees, and dumps live ones back to JSON. Parse
 * and FromJson build the objects under an inactive holder in a scene the template owns, and
 * resolve references once the whole tree exists. The instantiate functions never hand out those
 * objects: TreeCopier first plans the source tree, then creates every copy, then copies the
 * fields. Dumping writes the same keys that reading accepts, so the reader and DumpNode have to
 * change together.
 */
#include "platform/core/Template.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TransformKinds.h"

namespace engine {
namespace {

// The root is depth 0, so an object at depth 128 is still read and a child at 129 fails the load.
// This bounds the recursion of ReadNode.
constexpr int kMaxDepth = 128;
// Besides these an object may carry one transform key, looked up in TransformKinds. Any other key
// is an error, so a new key must be added here as well as in the code that reads it.
constexpr std::string_view kNodeKeys[] = {"name", "active", "layer", "components", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled", "fields"};
const char* const kDefaultName = "New Game Object";

bool IsOneOf(std::string_view key, std::span<const std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Default name for a template's root: "ui/Panel.v2.json" gives "Panel.v2", as only the last suffix
// goes. Without a slash, find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole
// text. A leading dot is not taken as a suffix.
std::string Stem(const std::string& source) {
    std::string name = source.substr(source.find_last_of('/') + 1);
    auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? kDefaultName : name;
}

// ---------------------------------------------------------------- reading

class TreeReader {
public:
    explicit TreeReader(FieldReader& reader) : reader_(reader) {}

    GameObject* ReadNode(const FieldJson& node, GameObject* parent, const std::string& defaultName,
                         int depth) {
        // On failure nullptr comes back and the reader holds the message. Objects made so far stay
        // under the parent, and FromJson discards them with the whole template.
        if (depth > kMaxDepth) return Fail("objects nested deeper than " + std::to_string(kMaxDepth));
        if (!node.is_object()) return Fail("expected an object");
        const TransformKind* kind = nullptr;
        // Every key is checked before anything is created, so a misspelt key stops the load
        // instead of being ignored. The same pass finds the transform kind that is applied further
        // down.
        for (const auto& [key, value] : node.items()) {
            if (IsOneOf(key, kNodeKeys)) continue;
            auto at = reader_.At(key);
            const TransformKind* k = TransformKinds::ByKey(key);
            if (!k) return Fail("unknown key '" + key + "'");
            if (kind)
                return Fail("an object takes one transform key, not both '" + kind->key + "' and '" + key +
                            "'");
            kind = k;
        }
        std::string name = defaultName;
        if (node.contains("name")) {
            auto at = reader_.At("name");
            if (!FieldCodec<std::string>::Read(node["name"], name, reader_)) return nullptr;
        }
        GameObject* object = GameObject::Create(name, parent);
        if (!ReadState(node, *object)) return nullptr;
        // The kind may install its own transform, so this step comes before components and
        // children are added to the object.
        if (kind && !ReadTransform(node[kind->key], *kind, *object)) return nullptr;
        if (node.contains("components") && !ReadComponents(node["components"], *object)) return nullptr;
        if (node.contains("children") && !ReadChildren(node["children"], *object, depth)) return nullptr;
        return object;
    }

private:
    GameObject* Fail(const std::string& message) {
        reader_.Fail(message);
        return nullptr;
    }

    // Missing keys leave the object as Create made it. The active flag is the object's own one;
    // the inactive holder above does not alter it.
    bool ReadState(const FieldJson& node, GameObject& object) {
        if (node.contains("active")) {
            auto at = reader_.At("active");
            bool active = true;
            if (!FieldCodec<bool>::Read(node["active"], active, reader_)) return false;
            object.SetActive(active);
        }
        if (node.contains("layer")) {
            auto at = reader_.At("layer");
            int layer = 0;
            if (!FieldCodec<int>::Read(node["layer"], layer, reader_)) return false;
            object.SetLayer(layer);
        }
        return true;
    }

    bool ReadTransform(const FieldJson& keys, const TransformKind& kind, GameObject& object) {
        auto at = reader_.At(kind.key);
        // A kind without an install function reads into the transform the object already has.
        // Otherwise the pointer to fill is the one install returns.
        Transform* transform = kind.install ? kind.install(object) : object.transform();
        return kind.read(*transform, keys, reader_);
    }

    bool ReadComponents(const FieldJson& list, GameObject& object) {
        auto at = reader_.At("components");
        if (!list.is_array()) return reader_.Fail("expected an array of components");
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto item = reader_.At(i);
            if (!ReadComponent(list[i], object)) return false;
        }
        return true;
    }

    // Checks the entry's keys and type before the object receives anything. A component rejected
    // before AddComponentInstance is freed by its unique_ptr; after that the object owns it, even
    // if reading its flag or fields fails.
    bool ReadComponent(const FieldJson& entry, GameObject& object) {
        if (!entry.is_object()) return reader_.Fail("expected an object with a component type");
        for (const auto& [key, value] : entry.items()) {
            if (IsOneOf(key, kComponentKeys)) continue;
            auto at = reader_.At(key);
            return reader_.Fail("unknown key '" + key + "' (a component has type, enabled and fields)");
        }
        if (!entry.contains("type")) return reader_.Fail("a component needs a type");
        const ComponentType* type = nullptr;
        {
            auto at = reader_.At("type");
            const FieldJson& name = entry["type"];
            if (!name.is_string()) return reader_.Fail("expected a component type name");
            type = ComponentRegistry::Find(name.get_ref<const std::string&>());
            if (!type) return reader_.Fail("unknown component type '" + name.get<std::string>() + "'");
            if (!type->create)
                return reader_.Fail("the component type '" + type->name + "' cannot be created");
        }
        std::unique_ptr<Component> made = type->create();
        // The registry can also find transform types, so the made instance is tested. Letting one
        // through would give the object a transform outside its transform key.
        if (dynamic_cast<Transform*>(made.get())) {
            auto at = reader_.At("type");
            return reader_.Fail("a transform is given by the object's transform key, not as a component");
        }
        Component* component = object.AddComponentInstance(std::move(made));
        if (entry.contains("enabled")) {
            auto at = reader_.At("enabled");
            // The enabled flag exists only on behaviours. Giving it for another component is an
            // error, even with the value true.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour)
                return reader_.Fail("'" + type->name + "' is not a behaviour and has no enabled flag");
            bool enabled = true;
            if (!FieldCodec<bool>::Read(entry["enabled"], enabled, reader_)) return false;
            behaviour->SetEnabled(enabled);
        }
        if (!entry.contains("fields")) return true;
        auto at = reader_.At("fields");
        // A type without a field table accepts a missing "fields" or an empty object. Anything
        // else there would be data with nowhere to go, so it fails.
        if (!type->fields) {
            const FieldJson& fields = entry["fields"];
            if (fields.is_object() && fields.empty()) return true;
            return reader_.Fail("'" + type->name + "' has no serialised fields");
        }
        return type->fields->ReadObject(type->FieldsObject(component), entry["fields"], reader_);
    }

    bool ReadChildren(const FieldJson& list, GameObject& object, int depth) {
        auto at = reader_.At("children");
        if (!list.is_array()) return reader_.Fail("expected an array of objects");
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto item = reader_.At(i);
            // Unnamed children get the fixed default name; the file's stem is used only for the
            // root of a single-object template.
            if (!ReadNode(list[i], &object, kDefaultName, depth + 1)) return false;
        }
        return true;
    }

    FieldReader& reader_;
};

// Paths from a template's root.
class RootResolver : public ReferenceResolver {
public:
    explicit RootResolver(GameObject* root) : root_(root) {}
    // The path "." means the root itself. Other paths are handed to the root's Find, so they do
    // not begin with the root's own name.
    GameObject* FindObject(std::string_view path) const override {
        return path == "." ? root_ : root_->Find(std::string(path));
    }

private:
    GameObject* root_;
};

// Paths that start with a root's name (scene files).
class RootsResolver : public ReferenceResolver {
public:
    explicit RootsResolver(const std::vector<GameObject*>& roots) : roots_(roots) {}
    // For "Canvas/Panel/Title" the root named "Canvas" is asked for "Panel/Title", and plain
    // "Canvas" returns the root. When roots share a name the first one decides, even if its Find
    // comes back empty.
    GameObject* FindObject(std::string_view path) const override {
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != first) continue;
            return slash == std::string_view::npos ? r : r->Find(std::string(path.substr(slash + 1)));
        }
        return nullptr;
    }

private:
    // A reference, not a copy, so the list must outlive the resolver.
    const std::vector<GameObject*>& roots_;
};

// ---------------------------------------------------------------- copying

class TreeCopier {
public:
    // Records the tree parent first: A with children B and D, and C under B, gives A(-1), B(0),
    // C(1), D(0). Since planning ends before Build creates anything, a copy placed inside its own
    // original is not copied again. Destroyed children and components are left out.
    void Plan(const GameObject* original, int parentIndex) {
        Node node{original, parentIndex, {}};
        const auto& components = original->components();
        // Index 0 is skipped because the transform is copied separately, through its kind.
        for (std::size_t i = 1; i < components.size(); ++i)
            if (!components[i]->IsDestroyed()) node.components.push_back(components[i].get());
        // Taken before the push, so it is this node's own position, which its children store as
        // their parent.
        const int index = static_cast<int>(plan_.size());
        plan_.push_back(std::move(node));
        for (const auto& child : original->children())
            if (!child->IsDestroyed()) Plan(child.get(), index);
    }

    // Creates every object and component first, then sets fields, so that references into the
    // copy find their targets whatever the order.
    std::vector<GameObject*> Build(GameObject* parent, Scene* scene, bool markClones) {
        // Runs parallel to the plan. A parent always has a lower index than its children, so its
        // copy is already here when they need it.
        std::vector<GameObject*> made(plan_.size(), nullptr);
        std::vector<GameObject*> roots;
        for (std::size_t i = 0; i < plan_.size(); ++i) {
            const Node& node = plan_[i];
            std::string name = node.original->name();
            // Only roots are renamed; objects below keep their names, so paths relative to the
            // root still match.
            if (node.parent < 0 && markClones) name += "(Clone)";
            GameObject* copy = nullptr;
            if (node.parent >= 0)
                copy = GameObject::Create(name, made[node.parent]);
            else if (parent)
                copy = GameObject::Create(name, parent);
            else if (scene)
                copy = GameObject::CreateInScene(*scene, name);
            else
                copy = GameObject::Create(name);
            made[i] = copy;
            if (node.parent < 0) roots.push_back(copy);
            copies_[node.original] = copy;
            copy->SetLayer(node.original->layer());
            if (!node.original->activeSelf()) copy->SetActive(false);
            CreateTransform(*node.original, *copy);
            for (const Component* c : node.components) CreateComponent(*c, *node.original, *copy);
        }
        // The copier gets the finished map from originals to copies, covering objects, transforms
        // and components. Building it earlier would leave later objects unknown to it.
        FieldCopier copier(copies_);
        for (auto& t : transforms_) t.kind->copy(*t.from, *t.to, copier);
        for (auto& c : components_)
            c.type->fields->CopyObject(c.type->FieldsObject(c.from), c.type->FieldsObject(c.to), copier);
        return roots;
    }

    // Meaningful after Build. Returns nullptr for null, for anything outside the planned tree and
    // for components that were skipped.
    Object* CopyOf(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    void CreateTransform(const GameObject& original, GameObject& copy) {
        const Transform* from = original.transform();
        const TransformKind* kind = TransformKinds::Of(*from);
        if (!kind) {
            Log::Error("Instantiate: the transform of '" + original.HierarchyPath() + "' is a " +
                       from->GetTypeName() +
                       ", which no transform kind is registered for; the copy gets a plain transform");
            // The fallback keeps the object and its children in the copy, and the transform still
            // enters the map, so references to it can be redirected.
            kind = &TransformKinds::Plain();
        }
        Transform* to = kind->install ? kind->install(copy) : copy.transform();
        copies_[from] = to;
        transforms_.push_back({kind, from, to});
    }

    void CreateComponent(const Component& from, const GameObject& original, GameObject& copy) {
        const ComponentType* type = ComponentRegistry::Of(from);
        // Only this component is dropped and the rest of the copy goes on. It gets no map entry,
        // so CopyOf returns nullptr for it.
        if (!type || !type->create) {
            Log::Error("Instantiate: the component " + from.GetTypeName() + " of '" +
                       original.HierarchyPath() +
                       "' has no FIELDS registration, so the copy goes without it");
            return;
        }
        std::unique_ptr<Component> made = type->create();
        // The flag is set before the component joins the object, so a disabled original never
        // shows up enabled on the copy. The casts rely on the registration's behaviour mark.
        if (type->behaviour)
            static_cast<Behaviour*>(made.get())->SetEnabled(static_cast<const Behaviour&>(from).enabled());
        Component* to = copy.AddComponentInstance(std::move(made));
        copies_[&from] = to;
        // A type without a field table is still created and mapped, but keeps the values its
        // create function gave it.
        if (type->fields) components_.push_back({type, &from, to});
    }

    struct Node {
        const GameObject* original;
        // Index into the plan, or -1 for a root. An index stays valid while the vector grows,
        // where a pointer would not.
        int parent;
        std::vector<const Component*> components;
    };
    // Field work noted during creation and carried out once everything exists.
    struct TransformCopy {
        const TransformKind* kind;
        const Transform* from;
        Transform* to;
    };
    struct ComponentCopy {
        const ComponentType* type;
        const Component* from;
        Component* to;
    };
    // Plans add up over several Plan calls, and Build does not reset them, so each copy operation
    // uses a fresh TreeCopier. The originals are held by raw pointer and must live until Build
    // returns.
    std::vector<Node> plan_;
    std::vector<TransformCopy> transforms_;
    std::vector<ComponentCopy> components_;
    std::unordered_map<const Object*, Object*> copies_;
};

// ---------------------------------------------------------------- dumping

FieldJson DumpNode(const GameObject& object, FieldWriter& writer) {
    FieldJson out = FieldJson::object();
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    out["layer"] = object.layer();
    if (const Transform* t = object.transform()) {
        const TransformKind* kind = TransformKinds::Of(*t);
        // An unregistered transform is written as a plain one, as in copying, but without a log
        // message.
        if (!kind) kind = &TransformKinds::Plain();
        out[kind->key] = kind->write(*t, writer);
    }
    FieldJson components = FieldJson::array();
    const auto& owned = object.components();
    for (std::size_t i = 1; i < owned.size(); ++i) {
        const Component& c = *owned[i];
        if (c.IsDestroyed()) continue;
        FieldJson entry = FieldJson::object();
        // The entry is written even when the type has no registration; it then has no fields.
        entry["type"] = ComponentRegistry::NameOf(c);
        if (auto* b = dynamic_cast<const Behaviour*>(&c)) entry["enabled"] = b->enabled();
        const ComponentType* type = ComponentRegistry::Of(c);
        if (type && type->fields) entry["fields"] = type->fields->WriteObject(type->FieldsObject(&c), writer);
        components.push_back(std::move(entry));
    }
    // Empty lists are omitted, and the reader treats a missing list the same way.
    if (!components.empty()) out["components"] = std::move(components);
    FieldJson children = FieldJson::array();
    for (const auto& child : object.children())
        if (!child->IsDestroyed()) children.push_back(DumpNode(*child, writer));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- Template

Template::Template() : store_(std::make_unique<Scene>("Template", 0)) {
    holder_ = GameObject::CreateInScene(*store_, "Template");
    // Turned off before anything is read, so parsed objects are inactive in the hierarchy while
    // their own flags stay as written. Copies take those own flags and are not held back by the
    // holder.
    holder_->SetActive(false);
}

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& source,
                                          std::string& error) {
    FieldJson json;
    try {
        // The last two arguments make parse errors throw and let the text contain comments.
        json = FieldJson::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        error = (source.empty() ? std::string() : source + ": ") + e.what();
        return nullptr;
    }
    return FromJson(json, source, error);
}

std::shared_ptr<Template> Template::FromJson(const FieldJson& json, const std::string& source,
                                             std::string& error) {
    std::shared_ptr<Template> t(new Template());
    t->source_ = source;
    FieldReader reader(source);
    TreeReader tree(reader);
    if (json.is_object()) {
        if (GameObject* root = tree.ReadNode(json, t->holder_, Stem(source), 0)) {
            t->roots_.push_back(root);
            // Waits until the whole tree is read, so a field can refer to an object that comes
            // later in the text.
            reader.ResolveReferences(RootResolver(root));
        }
    } else if (json.is_array()) {
        // Stops at the first failure, which keeps that message. An empty list is valid and gives a
        // template with no roots.
        for (std::size_t i = 0; i < json.size() && reader.ok(); ++i) {
            auto at = reader.At(i);
            if (GameObject* root = tree.ReadNode(json[i], t->holder_, kDefaultName, 0))
                t->roots_.push_back(root);
        }
        if (reader.ok()) reader.ResolveReferences(RootsResolver(t->roots_));
    } else {
        reader.Fail("expected an object (a template) or a list of objects (a scene)");
    }
    if (!reader.ok()) {
        error = reader.error();
        return nullptr;  // and the partial tree goes with the template
    }
    return t;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    GameObject* prototype = root();
    if (!prototype) {
        Log::Error("Instantiate: '" + source_ + "' holds " + std::to_string(roots_.size()) +
                   " root objects; it loads as a scene, not as one object");
        return nullptr;
    }
    // The qualifier is needed: inside the class the plain name would find this member instead of
    // the free function.
    return engine::Instantiate(prototype, parent);
}

std::vector<GameObject*> Template::InstantiateInto(Scene& scene) const {
    CreationBatch batch;
    TreeCopier copier;
    // All roots go into one plan, so references between roots lead to the copies as well. They
    // keep their names, without a clone suffix.
    for (GameObject* r : roots_) copier.Plan(r, -1);
    return copier.Build(nullptr, &scene, false);
}

// ---------------------------------------------------------------- free functions

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    // Declared before the copier and open until return, so it spans both the creation and the
    // field copying.
    CreationBatch batch;
    TreeCopier copier;
    copier.Plan(original, -1);
    // A single Plan call yields exactly one root, so front() has an element.
    return copier.Build(parent, nullptr, true).front();
}

Object* InstantiateReturningCopyOf(const GameObject* original, GameObject* parent, const Object* wanted) {
    if (!original) return nullptr;
    CreationBatch batch;
    TreeCopier copier;
    copier.Plan(original, -1);
    copier.Build(parent, nullptr, true);
    // The copy is made whatever the lookup gives. If wanted is not part of the original tree, the
    // result is nullptr and the new object stays in place.
    return copier.CopyOf(wanted);
}

FieldJson Dump(const GameObject* root) {
    // Converts to a JSON null, not an empty object.
    if (!root) return nullptr;
    FieldWriter writer(root);
    return DumpNode(*root, writer);
}

FieldJson Dump(const Scene& scene) {
    auto roots = scene.GetRootGameObjects();
    // One writer knows all the roots and serves every DumpNode call. The resulting array has the
    // shape that FromJson takes as a scene.
    FieldWriter writer(std::vector<const GameObject*>(roots.begin(), roots.end()));
    FieldJson out = FieldJson::array();
    for (GameObject* r : roots) out.push_back(DumpNode(*r, writer));
    return out;
}

// Each scene becomes an entry with its name and roots. The entry itself is not template input, but
// its roots list is. Scenes from the manager are listed even when empty; the kept scene comes last
// and only if it has roots.
FieldJson DumpLoadedScenes() {
    FieldJson out = FieldJson::array();
    auto add = [&out](const Scene& scene) {
        FieldJson entry = FieldJson::object();
        entry["scene"] = scene.name();
        entry["roots"] = Dump(scene);
        out.push_back(std::move(entry));
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) add(*SceneManager::GetSceneAt(i));
    if (Scene* kept = SceneManager::DontDestroyOnLoadScene(); kept->rootCount() > 0) add(*kept);
    return out;
}

}  // namespace engine
