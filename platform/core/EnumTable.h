#pragma once
// Member names of enumerations, declared once beside the enumeration with ENUM_NAMES. One macro
// gives both tables the engine reads: the constexpr entries that the save inspector and text
// building use (EnumEntries, codec/EnumNames.h), and the name table that templates and
// configuration records use (EngineEnumNames, with to_json/from_json, so a record takes a name or
// a number). A table is a free function found by argument-dependent lookup, so the macro goes in
// the enumeration's namespace, at namespace scope; a nested enumeration is named with its class
// ("ENUM_NAMES(Image::Type, Simple, Sliced)"), so the table is a function, not a named array.
//
//   enum class BagState : int32_t { TAP_TO_UNLOCK = 0, WAITING = 1, OPEN = 2 };
//   ENUM_NAMES(BagState, TAP_TO_UNLOCK, WAITING, OPEN)
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

struct EnumNameTable {
    std::vector<std::pair<long long, std::string_view>> entries;
    std::optional<std::string_view> NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;

    template <class E>
    static EnumNameTable From(std::span<const EnumEntry<E>> named) {
        EnumNameTable table;
        for (const auto& entry : named)
            table.entries.emplace_back(static_cast<long long>(entry.value), entry.name);
        return table;
    }
};

template <class BasicJson>
void EnumToJson(BasicJson& json, const EnumNameTable& names, long long value) {
    if (auto name = names.NameOf(value))
        json = std::string(*name);
    else
        json = value;
}

// A name of the table or a number; anything else throws (configuration reads report it).
template <class BasicJson>
long long EnumFromJson(const BasicJson& json, const EnumNameTable& names) {
    if (json.is_string()) {
        const auto& text = json.template get_ref<const std::string&>();
        if (auto value = names.ValueOf(text)) return *value;
        throw std::invalid_argument("unknown enumeration name '" + text + "'");
    }
    return json.template get<long long>();
}

}  // namespace engine

// A for-each over up to 256 macro arguments (C++20 __VA_OPT__), shared by the table macros.
#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) \
    ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) \
    ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) \
    ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
// Applies macro(context, item) to each item (up to 256).
#define ENGINE_PP_FOR_EACH(macro, context, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, context, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP

#define ENGINE_ENUM_ENTRY(Enum, member) ::engine::EnumEntry<Enum>{Enum::member, #member},

#define ENUM_NAMES(Enum, ...)                                                              \
    constexpr auto EnumEntries(Enum) {                                                     \
        return std::to_array<::engine::EnumEntry<Enum>>(                                   \
            {ENGINE_PP_FOR_EACH(ENGINE_ENUM_ENTRY, Enum, __VA_ARGS__)});                   \
    }                                                                                      \
    [[maybe_unused]] inline const ::engine::EnumNameTable& EngineEnumNames(Enum) {         \
        static const ::engine::EnumNameTable table =                                       \
            ::engine::EnumNameTable::From<Enum>(EnumEntries(Enum{}));                      \
        return table;                                                                      \
    }                                                                                      \
    template <class BasicJson>                                                             \
    void to_json(BasicJson& json, const Enum& value) {                                     \
        ::engine::EnumToJson(json, EngineEnumNames(value), static_cast<long long>(value)); \
    }                                                                                      \
    template <class BasicJson>                                                             \
    void from_json(const BasicJson& json, Enum& value) {                                   \
        value = static_cast<Enum>(::engine::EnumFromJson(json, EngineEnumNames(value)));   \
    }
