#pragma once
// Member names of enumerations, declared once beside the enumeration. The save inspector prints
// them, and game code builds texts from them ("Booster_{0}" gives Booster_Coin). A table is a
// free function found by argument-dependent lookup, so it lives in the enumeration's namespace.
//
//   enum class BagState : int32_t { TAP_TO_UNLOCK = 0, WAITING = 1, OPEN = 2 };
//   ENUM_NAMES(BagState, TAP_TO_UNLOCK, WAITING, OPEN)
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/core/EnumTable.h"

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// The name of a declared member; empty for a value the enumeration does not define (the save
// keeps such values as they are).
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
