#pragma once
// What tweens are found by: an id set with SetId (a number, a text, or any object's address)
// or the target a tween moves. Kill, IsTweening and the other filtered calls take one and match
// either. Engine objects are keyed by their Object base, so a Transform* and the same object
// reached as a Component* are one key.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/Object.h"

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <std::integral I>
    requires(!std::is_same_v<I, bool> && !std::is_same_v<I, char>) TweenId(I number)
        : value_(static_cast<int64_t>(number)) {}  // NOLINT(google-explicit-constructor)
    TweenId(const char* text)
        : value_(std::string(text ? text : "")) {}                 // NOLINT(google-explicit-constructor)
    TweenId(std::string text) : value_(std::move(text)) {}         // NOLINT(google-explicit-constructor)
    TweenId(std::string_view text) : value_(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
        TweenId(T* pointer) {  // NOLINT(google-explicit-constructor)
        if (!pointer) return;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            value_ = static_cast<const void*>(static_cast<const Object*>(pointer));
        } else {
            value_ = static_cast<const void*>(pointer);
        }
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsPointer() const { return std::holds_alternative<const void*>(value_); }
    friend bool operator==(const TweenId& a, const TweenId& b) { return a.value_ == b.value_; }

private:
    std::variant<std::monostate, const void*, int64_t, std::string> value_;
};

}  // namespace engine
