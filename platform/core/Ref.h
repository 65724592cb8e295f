#pragma once
// engine::Ref<T>: a handle to an engine object that reads as none once the object is destroyed.
// Fields that point at other objects use it instead of raw pointers.
#include <cstddef>
#include <functional>

#include "platform/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        if (object) {
            const Object* base = object;
            slot_ = base->HandleSlot();
            generation_ = base->HandleGeneration();
        } else {
            slot_ = generation_ = 0;
        }
    }

    T* Get() const { return ptr_ && Object::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The object this handle was set to, alive or not (for identity comparisons only).
    const void* Identity() const { return ptr_; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// True when the object behind a raw pointer is still alive; for pointers from outside Ref.
inline bool IsAlive(const Object* object, uint32_t slot, uint32_t generation) {
    return object && Object::IsAlive(slot, generation);
}

}  // namespace engine
