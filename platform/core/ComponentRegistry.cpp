/*
 * Stores the component types and finds them by name or by C++ type. Add takes ownership of a
 * description and indexes it twice; the lookups hand out pointers to that stored copy. No entry is
 * ever removed, so such a pointer stays usable while the registry exists.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct RegistryState {
    // Held through unique_ptr so that growing the vector does not move the descriptions both maps
    // point to.
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Function-local, so registrations from other files' static initialisers find it built.
RegistryState& Registry() {
    static RegistryState state;
    return state;
}

}  // namespace

const ComponentType& ComponentRegistry::Add(ComponentType type) {
    auto& r = Registry();
    // Registering a type again returns the first description and discards the new one.
    if (auto it = r.byType.find(type.type); it != r.byType.end()) return *it->second;
    r.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* t = r.types.back().get();
    r.byType.emplace(t->type, t);
    // Both names are often equal; the second emplace then finds the same description, which the
    // check below does not report as a clash.
    for (const std::string& name : {t->name, t->cppName}) {
        auto [it, added] = r.byName.emplace(name, t);
        // Two classes under one name would make templates ambiguous; the first keeps the name.
        // The log may not exist yet this early, so this goes straight to standard error.
        if (!added && it->second != t)
            std::fprintf(stderr, "[error] two component types are registered as '%s'\n", name.c_str());
    }
    return *t;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    auto& r = Registry();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Of(const Component& component) {
    return Find(typeid(component));
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const ComponentType* t = Of(component);
    return t ? t->name : component.GetTypeName();
}

bool ComponentRegistry::Matches(const Component& component, std::string_view name) {
    if (const ComponentType* t = Of(component)) return t->name == name || t->cppName == name;
    return component.GetTypeName() == name;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (auto& t : Registry().types) out.push_back(t.get());
    // Sorted because registration order follows static initialisation, which is not fixed between
    // source files.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

}  // namespace engine
