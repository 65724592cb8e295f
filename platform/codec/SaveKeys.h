#pragma once
// Key tables for saved classes, and the one generic MessagePack writer and reader that walk them.
// A saved class declares, beside its members, which member each array index (key) holds:
//
//   SAVE_KEYS(UserWheelDatas, RETIRED(0), KEY(1, userWheelDatas), KEY(2, timeBeginWheelSection))
//
// and is then written as an array whose index is the key: integers in their smallest form,
// float as float32 and double as float64, nil for null and for retired keys. Reading accepts
// arrays shorter than the table (absent members keep what the constructor gave them) and longer
// (unknown trailing elements are skipped, as are values at retired keys). A class whose decoding
// must go through a constructor names the leading members that constructor takes with CTOR_KEY.
// The table also records the member names, which the save inspector prints.
//
// Member types: bool, integers of every width, enumerations (their underlying value, unchecked),
// float, double, std::string, engine::AnyValue, saved classes, and std::optional, std::unique_ptr,
// std::shared_ptr (null is nil), std::vector / std::list / std::deque (arrays) and std::map /
// std::unordered_map (maps) of these.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/codec/AnyValue.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/MsgPack.h"

namespace engine::save {

// ---------------------------------------------------------------------------------------------
// Table entries

template <int K, class C, class M, bool Ctor>
struct Key {
    static constexpr int key = K;
    static constexpr bool retired = false;
    static constexpr bool ctor = Ctor;
    using Member = M;
    std::string_view name;
    M C::*member;
};

template <int K>
struct Retired {
    static constexpr int key = K;
    static constexpr bool retired = true;
    static constexpr bool ctor = false;
};

template <int K, class C, class M>
constexpr Key<K, C, M, false> MakeKey(std::string_view name, M C::*member) {
    return {name, member};
}

template <int K, class C, class M>
constexpr Key<K, C, M, true> MakeCtorKey(std::string_view name, M C::*member) {
    return {name, member};
}

template <class... E>
struct Table {
    static constexpr size_t count = sizeof...(E);
    static constexpr size_t ctorCount = (size_t{0} + ... + (E::ctor ? 1 : 0));
    std::string_view className;
    std::tuple<E...> entries;
};

template <class... E>
constexpr bool KeysRunFromZero() {
    constexpr int keys[] = {E::key..., -1};
    for (size_t i = 0; i < sizeof...(E); ++i) {
        if (keys[i] != static_cast<int>(i)) return false;
    }
    return true;
}

template <class... E>
constexpr bool CtorKeysLead() {
    constexpr bool ctor[] = {E::ctor..., false};
    bool inPrefix = true;
    for (size_t i = 0; i < sizeof...(E); ++i) {
        if (ctor[i] && !inPrefix) return false;
        if (!ctor[i]) inPrefix = false;
    }
    return true;
}

template <class... E>
constexpr auto MakeTable(std::string_view className, E... entries) {
    static_assert(KeysRunFromZero<E...>(), "keys must run 0, 1, 2, ... with every key listed once");
    static_assert(CtorKeysLead<E...>(), "constructor keys must come first");
    return Table<E...>{className, {entries...}};
}

template <class T>
concept Saved = requires {
    T::SaveKeyTable();
};

// A derived class that forgot its own table would be written with its base's and lose members.
template <class T>
constexpr void CheckOwnTable() {
    static_assert(std::is_same_v<typename T::SaveKeysOwner, T>,
                  "a saved class must declare its own SAVE_KEYS");
}

// A saved list as the file has it: null or a list. Elements of a class type are owned objects,
// each of which may itself be null (nil in the file); other elements are held by value.
template <class T>
using List = std::optional<std::vector<
    std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, AnyValue>,
                       std::unique_ptr<T>, T>>>;

// ---------------------------------------------------------------------------------------------
// Member type traits

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T, class D>
struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::deque<T, A>> : std::true_type {};
template <class A>
struct IsSequence<std::vector<bool, A>> : std::false_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
std::unique_ptr<T> MakeShared(std::unique_ptr<T> p, std::unique_ptr<T>*) {
    return p;
}
template <class T>
std::shared_ptr<T> MakeShared(std::unique_ptr<T> p, std::shared_ptr<T>*) {
    return std::shared_ptr<T>(std::move(p));
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Options

// What the save's decoding allows. The limits bound a damaged or hostile file (the value tree
// takes about 128 bytes per element) and sit far above what years of play write: the match log,
// the largest part, grows by some 60 elements per match.
struct Options {
    msgpack::Limits limits{
        .maxDepth = 256,
        .maxElements = size_t{16} << 20,
        .maxStringBytes = size_t{64} << 20,
        .maxTotalBytes = size_t{64} << 20,
    };
};

// The options every encode and decode uses unless given others; installed once at start-up.
inline Options& DefaultOptions() {
    static Options options;
    return options;
}

// ---------------------------------------------------------------------------------------------
// Writing

class SaveWriter {
public:
    msgpack::Writer& Out() { return out_; }
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    bool Failed() const { return !error_.empty() || out_.Failed(); }
    std::string Error() const {
        return error_.empty() && out_.Failed() ? "a value too long to encode" : error_;
    }
    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    msgpack::Writer out_;
    std::string error_;
};

void WriteAny(SaveWriter& w, const AnyValue& value);

template <class T>
void Write(SaveWriter& w, const T& value);

template <Saved T>
void WriteObject(SaveWriter& w, const T& object) {
    CheckOwnTable<T>();
    constexpr auto table = T::SaveKeyTable();
    w.Out().ArrayHeader(static_cast<uint32_t>(table.count));
    std::apply(
        [&](const auto&... entry) {
            auto one = [&](const auto& e) {
                if constexpr (std::decay_t<decltype(e)>::retired) {
                    w.Out().Nil();
                } else {
                    Write(w, object.*(e.member));
                }
            };
            (one(entry), ...);
        },
        table.entries);
}

template <class T>
void Write(SaveWriter& w, const T& value) {
    if constexpr (Saved<T>) {
        WriteObject(w, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.Out().Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(w, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Out().Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        w.Out().UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Out().Float32(value);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Out().Float64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Out().String(value);
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        WriteAny(w, value);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsPointer<T>::value) {
        if (!value) return w.Out().Nil();
        Write(w, *value);
    } else if constexpr (detail::IsSequence<T>::value) {
        w.Out().ArrayHeader(static_cast<uint32_t>(value.size()));
        for (const auto& element : value) Write(w, element);
    } else if constexpr (detail::IsMap<T>::value) {
        w.Out().MapHeader(static_cast<uint32_t>(value.size()));
        for (const auto& [k, v] : value) {
            Write(w, k);
            Write(w, v);
        }
    } else {
        static_assert(detail::kAlwaysFalse<T>, "this member type has no save form");
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

// Carries the first failure up and out; each level on the way adds its member to the path.
class ReadContext {
public:
    bool Fail(const msgpack::Value& at, std::string message) {
        offset_ = at.Offset();
        message_ = std::move(message);
        return false;
    }
    void Prefix(std::string segment) { path_.push_back(std::move(segment)); }

    size_t Offset() const { return offset_; }
    // "GameDatas.userBooster.boosters[1].value: expected a number, found a string"
    std::string Message(std::string_view root) const;

private:
    size_t offset_ = 0;
    std::string message_;
    std::vector<std::string> path_;  // innermost first
};

std::string DescribeForm(const msgpack::Value& value);
bool ReadAny(const msgpack::Value& value, AnyValue& out, ReadContext& ctx);

template <class T>
bool Read(const msgpack::Value& value, T& out, ReadContext& ctx);

template <Saved T>
std::unique_ptr<T> Build(const msgpack::Value& value, ReadContext& ctx);

namespace detail {

template <class Entry, class T>
bool ReadMember(const Entry& entry, const std::vector<msgpack::Value>& elements, T& object,
                ReadContext& ctx) {
    if constexpr (Entry::retired || Entry::ctor) {
        return true;
    } else {
        if (static_cast<size_t>(Entry::key) >= elements.size()) return true;
        if (Read(elements[Entry::key], object.*(entry.member), ctx)) return true;
        ctx.Prefix("." + std::string(entry.name));
        return false;
    }
}

template <class T, size_t... I>
std::unique_ptr<T> Construct(const std::vector<msgpack::Value>& elements, ReadContext& ctx,
                             std::index_sequence<I...>) {
    constexpr auto table = T::SaveKeyTable();
    using Entries = decltype(table.entries);
    // Absent leading members reach the constructor as 0, false or null.
    std::tuple<typename std::tuple_element_t<I, Entries>::Member...> args{};
    bool ok = true;
    auto one = [&](auto index) {
        constexpr size_t i = decltype(index)::value;
        if (!ok || i >= elements.size()) return;
        if (Read(elements[i], std::get<i>(args), ctx)) return;
        ctx.Prefix("." + std::string(std::get<i>(table.entries).name));
        ok = false;
    };
    (one(std::integral_constant<size_t, I>{}), ...);
    if (!ok) return nullptr;
    return std::apply([](auto&... a) { return std::make_unique<T>(std::move(a)...); }, args);
}

}  // namespace detail

template <Saved T>
std::unique_ptr<T> Build(const msgpack::Value& value, ReadContext& ctx) {
    CheckOwnTable<T>();
    if (value.type() != msgpack::Value::Type::Array) {
        ctx.Fail(value, "expected an array, found " + DescribeForm(value));
        return nullptr;
    }
    constexpr auto table = T::SaveKeyTable();
    const auto& elements = value.AsArray();
    std::unique_ptr<T> object;
    if constexpr (table.ctorCount > 0) {
        object = detail::Construct<T>(elements, ctx, std::make_index_sequence<table.ctorCount>{});
        if (!object) return nullptr;
    } else {
        object = std::make_unique<T>();
    }
    const bool ok = std::apply(
        [&](const auto&... entry) { return (detail::ReadMember(entry, elements, *object, ctx) && ...); },
        table.entries);
    if (!ok) return nullptr;
    return object;
}

namespace detail {

template <class I>
bool ReadInteger(const msgpack::Value& value, I& out, ReadContext& ctx) {
    if (!value.IsInteger()) return ctx.Fail(value, "expected an integer, found " + DescribeForm(value));
    if constexpr (std::is_signed_v<I>) {
        const auto v = value.GetInt64();
        if (!v || *v < std::numeric_limits<I>::min() || *v > std::numeric_limits<I>::max()) {
            return ctx.Fail(value, "integer out of range for its member");
        }
        out = static_cast<I>(*v);
    } else {
        const auto v = value.GetUInt64();
        if (!v || *v > std::numeric_limits<I>::max()) {
            return ctx.Fail(value, "integer out of range for its member");
        }
        out = static_cast<I>(*v);
    }
    return true;
}

// An element of a new list or map: built in place when it has no default constructor.
template <class E>
bool ReadElement(const msgpack::Value& value, std::optional<E>& out, ReadContext& ctx) {
    if constexpr (std::is_default_constructible_v<E>) {
        out.emplace();
        return Read(value, *out, ctx);
    } else {
        static_assert(Saved<E>, "a list element without a default constructor must be a saved class");
        auto built = Build<E>(value, ctx);
        if (!built) return false;
        out.emplace(std::move(*built));
        return true;
    }
}

}  // namespace detail

template <class T>
bool Read(const msgpack::Value& value, T& out, ReadContext& ctx) {
    using Type = msgpack::Value::Type;
    if constexpr (Saved<T>) {
        // A member held by value has no null; the pointer and optional forms do.
        if (value.IsNil()) return ctx.Fail(value, "nil where the member cannot be null");
        auto built = Build<T>(value, ctx);
        if (!built) return false;
        out = std::move(*built);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto v = value.GetBool();
        if (!v) return ctx.Fail(value, "expected a bool, found " + DescribeForm(value));
        out = *v;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Values the enumeration does not define are kept as they are.
        std::underlying_type_t<T> raw{};
        if (!detail::ReadInteger(value, raw, ctx)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto v = value.GetDouble();
        if (!v) return ctx.Fail(value, "expected a number, found " + DescribeForm(value));
        out = static_cast<T>(*v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.IsNil()) {
            out.clear();
            return true;
        }
        if (value.type() != Type::String) {
            return ctx.Fail(value, "expected a string, found " + DescribeForm(value));
        }
        out = value.AsString();
        return true;
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        return ReadAny(value, out, ctx);
    } else if constexpr (detail::IsOptional<T>::value) {
        using Inner = typename T::value_type;
        if (value.IsNil()) {
            out.reset();
            return true;
        }
        std::optional<Inner> fresh;
        if (!detail::ReadElement(value, fresh, ctx)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (detail::IsPointer<T>::value) {
        using Inner = typename T::element_type;
        if (value.IsNil()) {
            out.reset();
            return true;
        }
        if constexpr (Saved<Inner>) {
            auto built = Build<Inner>(value, ctx);
            if (!built) return false;
            out = detail::MakeShared(std::move(built), static_cast<T*>(nullptr));
        } else {
            auto fresh = std::make_unique<Inner>();
            if (!Read(value, *fresh, ctx)) return false;
            out = detail::MakeShared(std::move(fresh), static_cast<T*>(nullptr));
        }
        return true;
    } else if constexpr (detail::IsSequence<T>::value) {
        using Element = typename T::value_type;
        if (value.IsNil()) {
            out.clear();
            return true;
        }
        if (value.type() != Type::Array)
            return ctx.Fail(value, "expected an array, found " + DescribeForm(value));
        T fresh;
        if constexpr (requires { fresh.reserve(size_t{}); }) fresh.reserve(value.AsArray().size());
        size_t index = 0;
        for (const auto& item : value.AsArray()) {
            std::optional<Element> element;
            if (!detail::ReadElement(item, element, ctx)) {
                ctx.Prefix("[" + std::to_string(index) + "]");
                return false;
            }
            fresh.push_back(std::move(*element));
            ++index;
        }
        out = std::move(fresh);
        return true;
    } else if constexpr (detail::IsMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        if (value.IsNil()) {
            out.clear();
            return true;
        }
        if (value.type() != Type::Map) return ctx.Fail(value, "expected a map, found " + DescribeForm(value));
        T fresh;
        for (const auto& [k, v] : value.AsMap()) {
            std::optional<K> key;
            std::optional<V> mapped;
            if (!detail::ReadElement(k, key, ctx) || !detail::ReadElement(v, mapped, ctx)) {
                ctx.Prefix("{}");
                return false;
            }
            fresh.insert_or_assign(std::move(*key), std::move(*mapped));
        }
        out = std::move(fresh);
        return true;
    } else {
        static_assert(detail::kAlwaysFalse<T>, "this member type has no save form");
    }
}

// ---------------------------------------------------------------------------------------------
// Whole values

// The save's bytes of one value, or nothing when it cannot be encoded (error says why).
template <class T>
std::optional<std::vector<uint8_t>> Encode(const T& value, std::string* error = nullptr) {
    SaveWriter w;
    Write(w, value);
    if (w.Failed()) {
        if (error) *error = w.Error();
        return std::nullopt;
    }
    return w.Take();
}

// Decodes one saved object from the start of bytes; anything after it is ignored. A nil value
// gives a null object. On failure nothing is returned (no partial tree) and error tells the byte
// offset and the member path.
template <Saved T>
bool Decode(std::span<const uint8_t> bytes, std::unique_ptr<T>& out, msgpack::DecodeError* error = nullptr,
            const Options& options = DefaultOptions()) {
    out.reset();
    msgpack::DecodeError syntax;
    const auto tree = msgpack::Decode(bytes, &syntax, options.limits);
    if (!tree) {
        if (error) *error = syntax;
        return false;
    }
    if (tree->IsNil()) return true;
    ReadContext ctx;
    auto object = Build<T>(*tree, ctx);
    if (!object) {
        if (error) *error = {ctx.Offset(), ctx.Message(T::SaveKeyTable().className)};
        return false;
    }
    out = std::move(object);
    return true;
}

}  // namespace engine::save

#define KEY(k, member) ::engine::save::MakeKey<k>(#member, &Self::member)
#define CTOR_KEY(k, member) ::engine::save::MakeCtorKey<k>(#member, &Self::member)
#define RETIRED(k) \
    ::engine::save::Retired<k> {}
#define SAVE_KEYS(Class, ...)                                                \
    using SaveKeysOwner = Class;                                             \
    static constexpr auto SaveKeyTable() {                                   \
        using Self = Class;                                                  \
        return ::engine::save::MakeTable(#Class __VA_OPT__(, ) __VA_ARGS__); \
    }
