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

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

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

// A for-each over up to 256 macro arguments (C++20 __VA_OPT__), shared by the table macros.
#define KELVORA_PARENS ()
#define KELVORA_EXPAND(...) KELVORA_EXPAND4(KELVORA_EXPAND4(KELVORA_EXPAND4(KELVORA_EXPAND4(__VA_ARGS__))))
#define KELVORA_EXPAND4(...) KELVORA_EXPAND3(KELVORA_EXPAND3(KELVORA_EXPAND3(KELVORA_EXPAND3(__VA_ARGS__))))
#define KELVORA_EXPAND3(...) KELVORA_EXPAND2(KELVORA_EXPAND2(KELVORA_EXPAND2(KELVORA_EXPAND2(__VA_ARGS__))))
#define KELVORA_EXPAND2(...) KELVORA_EXPAND1(KELVORA_EXPAND1(KELVORA_EXPAND1(KELVORA_EXPAND1(__VA_ARGS__))))
#define KELVORA_EXPAND1(...) __VA_ARGS__
#define KELVORA_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(KELVORA_EXPAND(KELVORA_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define KELVORA_FOR_EACH_HELPER(macro, ctx, first, ...) \
    macro(ctx, first) __VA_OPT__(KELVORA_FOR_EACH_AGAIN KELVORA_PARENS(macro, ctx, __VA_ARGS__))
#define KELVORA_FOR_EACH_AGAIN() KELVORA_FOR_EACH_HELPER

#define KELVORA_ENUM_ENTRY(Enum, member) ::engine::EnumEntry<Enum>{Enum::member, #member},

#define ENUM_NAMES(Enum, ...)                                                \
    inline constexpr ::engine::EnumEntry<Enum> Enum##_EnumNames[] = {        \
        KELVORA_FOR_EACH(KELVORA_ENUM_ENTRY, Enum, __VA_ARGS__)};            \
    constexpr std::span<const ::engine::EnumEntry<Enum>> EnumEntries(Enum) { \
        return Enum##_EnumNames;                                             \
    }
