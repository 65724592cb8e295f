#pragma once
// Base of every engine object (scene objects and components). Each object holds a slot in the
// object registry; handles (Ref<T>) check that slot's generation, so a handle to a destroyed
// object reads as none instead of dangling.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process lifetime; never reused.
    int GetInstanceID() const { return instanceId_; }
    // The type's full name (with the namespace the game gives it), for logs and templates.
    virtual std::string GetTypeName() const;

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }

    // True while the registry still holds this exact object.
    static bool IsAlive(uint32_t slot, uint32_t generation);
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int instanceId_ = 0;
};

// The demangled C++ name of a type, used when a class gives no full name of its own.
std::string DemangledTypeName(const char* mangled);

// TypeNameOf<T>(): T::FullTypeName() when the class declares one (ENGINE_TYPE_NAME), else its
// C++ name. Static, so singleton bases can name T before any instance exists.
template <class T>
std::string TypeNameOf() {
    if constexpr (requires { T::FullTypeName(); }) {
        return std::string(T::FullTypeName());
    } else {
        return DemangledTypeName(typeid(T).name());
    }
}

}  // namespace engine

// Inside a class body: gives the class its full type name for logs and templates.
#define ENGINE_TYPE_NAME(fullName)                                          \
public:                                                                     \
    static constexpr const char* FullTypeName() { return fullName; }       \
    std::string GetTypeName() const override { return FullTypeName(); }    \
                                                                            \
private:
