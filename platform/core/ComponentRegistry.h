#pragma once
// The component types the engine can build by name: for each, its full type name, a factory and
// its serialised field list. Templates name types here, instantiation copies live components
// through it, and dumps write the names it gives. Process-wide; filled before main.
//
// How types get here, and why it survives static libraries: FIELDS(...) in a class body declares
// an inline static registrar, and every translation unit that includes the class's header runs
// it before main (the copies merge into one registration). The linker drops an object file of a
// static library that nothing references, so a registrar in a .cpp of its own could vanish with
// its file; one in the header cannot, as long as some linked file includes the header. A
// component that only templates name, whose header nothing linked includes, is the one case left:
// the library lists such headers in its start-up function and calls Register<T>() for each
// (harmless for a type already registered).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class FieldList;
class GameObject;

struct ComponentType {
    std::string name;     // the full type name (ENGINE_TYPE_NAME, else the C++ name)
    std::string cppName;  // the C++ name with dots; templates may use either
    std::type_index type = typeid(void);
    const FieldList* fields = nullptr;  // none for a type without FIELDS
    // The component as the object its field list reads and writes.
    void* (*fieldsOf)(Component*) = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  // none for abstract types
    bool behaviour = false;

    void* FieldsObject(Component* c) const { return fieldsOf ? fieldsOf(c) : nullptr; }
    const void* FieldsObject(const Component* c) const { return FieldsObject(const_cast<Component*>(c)); }
};

class ComponentRegistry {
public:
    template <class T>
    static const ComponentType& Register() {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        ComponentType t;
        t.name = TypeNameOf<T>();
        t.cppName = DemangledTypeName(typeid(T).name());
        t.type = typeid(T);
        if constexpr (requires { T::SerializedFields(); }) {
            using Owner = typename T::SerializedFieldsOwner;
            t.fields = &T::SerializedFields();
            t.fieldsOf = [](Component* c) -> void* { return static_cast<Owner*>(static_cast<T*>(c)); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        t.behaviour = std::is_base_of_v<Behaviour, T>;
        return Add(std::move(t));
    }

    // By full name or C++ name; none when no such type is registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // The registered type of a live component (its exact dynamic type); none when unregistered.
    static const ComponentType* Of(const Component& component);
    // The name dumps and references write for a component.
    static std::string NameOf(const Component& component);
    // Whether a name (full or C++) designates this component's type.
    static bool Matches(const Component& component, std::string_view name);
    static std::vector<const ComponentType*> All();

private:
    static const ComponentType& Add(ComponentType type);
};

}  // namespace engine
