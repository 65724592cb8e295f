/*
 * Gives each object a registry slot and generation on construction and retires the pair on
 * destruction, so a handle can be checked without touching the object. The registry takes no lock,
 * so construction, destruction and lookups belong on one thread.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is always none
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    auto& r = TheRegistry();
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    // Indexed afresh, since push_back may have moved the slots.
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
    instanceId_ = r.nextInstanceId++;
}

Object::~Object() {
    auto& r = TheRegistry();
    auto& s = r.slots[slot_];
    s.object = nullptr;
    // Makes old handles fail: an object in slot 1 with generation 1 leaves generation 2 behind, so
    // the next object there answers to (1, 2) while (1, 1) resolves to none.
    ++s.generation;
    r.free.push_back(slot_);
}

std::string Object::GetTypeName() const { return DemangledTypeName(typeid(*this).name()); }

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    auto& r = TheRegistry();
    return slot != 0 && slot < r.slots.size() && r.slots[slot].generation == generation &&
           r.slots[slot].object != nullptr;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    return IsAlive(slot, generation) ? TheRegistry().slots[slot].object : nullptr;
}

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the mangled name is used
    // unchanged.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && out ? out.get() : mangled;
    // Engine types read with the dot the game's logs use ("engine.Transform").
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace engine
