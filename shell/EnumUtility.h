#pragma once
// The one place where an enumeration member names its behaviour class, and the parsing and
// listing of enumeration members. A table is declared beside its enumeration and defined in
// the .cpp of the feature that owns the classes:
//
//   // RewardType.h
//   enum class RewardType : int32_t { Coin = 0, Gem = 1 };
//   ENUM_NAMES(RewardType, Coin, Gem)
//   DECLARE_ENUM_TYPES(RewardType, RewardAction)
//   // RewardActions.cpp
//   DEFINE_ENUM_TYPES(RewardType, RewardAction,
//       ENUM_TYPE(RewardType, RewardAction, Coin, RewardCoin),
//       ENUM_TYPE(RewardType, RewardAction, Gem, RewardGem))
//
// A record holding a member creates the matching object on first use and keeps it
// (EnumUtility::LazyBehaviour).
#include <algorithm>
#include <charconv>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/codec/EnumNames.h"

template <class E, class Base>
struct EnumTypeEntry {
    E value;
    const char* className;
    std::unique_ptr<Base> (*create)();

    std::unique_ptr<Base> Create() const { return create ? create() : nullptr; }
};

#define DECLARE_ENUM_TYPES(Enum, Base) std::span<const ::EnumTypeEntry<Enum, Base>> EnumTypes(Enum);

#define DEFINE_ENUM_TYPES(Enum, Base, ...)                                  \
    std::span<const ::EnumTypeEntry<Enum, Base>> EnumTypes(Enum) {          \
        static const ::EnumTypeEntry<Enum, Base> table[] = {__VA_ARGS__};   \
        return table;                                                       \
    }

#define ENUM_TYPE(Enum, Base, member, Class)                                              \
    ::EnumTypeEntry<Enum, Base> {                                                         \
        Enum::member, #Class, []() -> std::unique_ptr<Base> { return std::make_unique<Class>(); } \
    }

class EnumUtility {
public:
    // The class linked to this member; none for a member without a link or a value no member has.
    template <class E>
    static auto GetStringType(E value) -> decltype(&EnumTypes(E{})[0]) {
        if (engine::EnumName(value).empty()) return nullptr;
        for (const auto& entry : EnumTypes(E{}))
            if (entry.value == value) return &entry;
        return nullptr;
    }

    // The member a name (case-sensitive) or a number in text denotes, else the default.
    template <engine::NamedEnum E>
    static E GetEnumType(std::string_view code, E defaultVaule) {
        if (code.empty()) return defaultVaule;
        if (auto member = engine::EnumFromName<E>(code)) return *member;
        using U = std::underlying_type_t<E>;
        U number{};
        auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), number);
        if (ec == std::errc() && ptr == code.data() + code.size()) return static_cast<E>(number);
        return defaultVaule;
    }
    template <engine::NamedEnum E>
    static E GetEnumType(int32_t code, E /*defaultVaule*/) {
        return static_cast<E>(code);
    }

    // Every member, ascending by value.
    template <engine::NamedEnum E>
    static std::vector<E> GetList() {
        std::vector<E> out;
        for (const auto& entry : EnumEntries(E{})) out.push_back(entry.value);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // The five steps every owning record uses: the cached object, else one made from the
    // member's class, kept when it is of the base; `bind` then ties it to its record.
    template <class Base, class E, class Bind>
    static Base* LazyBehaviour(std::unique_ptr<Base>& cache, E kind, Bind&& bind) {
        if (cache) return cache.get();
        const auto* type = GetStringType(kind);
        if (!type) return nullptr;
        cache = type->Create();
        if (cache) bind(*cache);
        return cache.get();
    }
};
