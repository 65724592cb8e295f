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
#include <algorithm>
#include <array>
#include <atomic>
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
#include <typeinfo>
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

namespace detail {
template <class T>
inline constexpr bool kRecordElement =
    std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, AnyValue>;
}  // namespace detail

// A saved list as the file has it: null or a list. Elements of a class type are owned objects,
// each of which may itself be null (nil in the file); other elements are held by value. Game code
// keeps pointers to these elements while the list grows, so each lives on its own.
template <class T>
using List = std::optional<std::vector<std::conditional_t<detail::kRecordElement<T>, std::unique_ptr<T>, T>>>;

// The same list in the file, for records of which a profile holds hundreds or thousands and that
// nobody points at while their list grows (the match log, a season's pass steps): a class element
// lives in the list's own storage, still nullable, so reading one costs no allocation of its own.
template <class T>
using ValueList =
    std::optional<std::vector<std::conditional_t<detail::kRecordElement<T>, std::optional<T>, T>>>;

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
struct IsUniquePointer : std::false_type {};
template <class T>
struct IsUniquePointer<std::unique_ptr<T, std::default_delete<T>>> : std::true_type {};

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
    bool Fail(const msgpack::Scalar& at, std::string message) {
        return FailAt(at.offset, std::move(message));
    }
    bool FailAt(size_t offset, std::string message) {
        offset_ = offset;
        message_ = std::move(message);
        return false;
    }
    // Out of line and by offset, so that the integer readers stay small enough to inline and
    // their item never leaves the registers.
    [[gnu::noinline]] bool OutOfRange(size_t offset);
    // The input itself is broken (cut short, a length beyond it, a limit passed).
    bool Broken(const msgpack::Cursor& in) { return FailAt(in.Error().offset, in.Error().message); }
    void Prefix(std::string segment) { path_.push_back(std::move(segment)); }

    size_t Offset() const { return offset_; }
    // "GameDatas.userBooster.boosters[1].value: expected a number, found a string"
    std::string Message(std::string_view root) const;

private:
    size_t offset_ = 0;
    std::string message_;
    std::vector<std::string> path_;  // innermost first
};

// Decoding walks the bytes once, straight into the saved classes: each reader takes the item
// whose header was just read, and pulls what the item holds off the cursor.
using msgpack::Cursor;
using msgpack::Item;

std::string DescribeForm(const Item& item);
bool ReadAny(Cursor& in, const Item& item, AnyValue& out, ReadContext& ctx, size_t depth);

template <class T>
bool ReadItem(Cursor& in, const Item& item, T& out, ReadContext& ctx, size_t depth);

namespace detail {
template <class T>
bool StoreIntegral(const msgpack::Scalar& item, T& out, ReadContext& ctx);
}  // namespace detail

// Inlined into every caller: for a small integer the call cost more than the read.
template <class T>
[[gnu::always_inline]] inline bool Read(Cursor& in, T& out, ReadContext& ctx, size_t depth) {
    if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
        msgpack::Scalar number;
        if (in.NextInteger(number)) return detail::StoreIntegral(number, out, ctx);
    }
    Item item;
    if (!in.Next(item, depth)) return ctx.Broken(in);
    return ReadItem(in, item, out, ctx, depth);
}

template <Saved T>
std::unique_ptr<T> Build(Cursor& in, const Item& item, ReadContext& ctx, size_t depth);

namespace detail {

// The reader of the member at key I; values at retired keys (and constructor keys, which are
// read before the object exists) are passed over.
template <class T, size_t I>
bool ReadMemberAt(Cursor& in, T& object, ReadContext& ctx, size_t depth) {
    constexpr auto entry = std::get<I>(T::SaveKeyTable().entries);
    using Entry = std::decay_t<decltype(entry)>;
    if constexpr (Entry::retired || Entry::ctor) {
        return in.Skip(depth) || ctx.Broken(in);
    } else {
        if (Read(in, object.*(entry.member), ctx, depth)) return true;
        ctx.Prefix("." + std::string(entry.name));
        return false;
    }
}

template <class T, class Make, size_t... I>
T* Construct(Cursor& in, size_t present, Make& make, ReadContext& ctx, size_t depth,
             std::index_sequence<I...>) {
    constexpr auto table = T::SaveKeyTable();
    using Entries = decltype(table.entries);
    // Absent leading members reach the constructor as 0, false or null.
    std::tuple<typename std::tuple_element_t<I, Entries>::Member...> args{};
    bool ok = true;
    auto one = [&](auto index) {
        constexpr size_t i = decltype(index)::value;
        if (!ok || i >= present) return;
        if (Read(in, std::get<i>(args), ctx, depth)) return;
        ctx.Prefix("." + std::string(std::get<i>(table.entries).name));
        ok = false;
    };
    (one(std::integral_constant<size_t, I>{}), ...);
    if (!ok) return nullptr;
    return std::apply([&](auto&... a) { return make(std::move(a)...); }, args);
}

}  // namespace detail

// Reads the elements of an array whose header is item into a fresh object: the array's index is
// the key; elements past the table are unknown and passed over. make builds the object where it
// is to stay, from the constructor keys' values when the class has any, and returns it; so a
// member or element held by value is read in place, with no object made and moved over.
template <Saved T, class Make>
bool ReadObject(Cursor& in, const Item& item, Make make, ReadContext& ctx, size_t depth) {
    CheckOwnTable<T>();
    if (item.type != Item::Type::Array)
        return ctx.Fail(item, "expected an array, found " + DescribeForm(item));
    constexpr auto table = T::SaveKeyTable();
    const size_t count = static_cast<size_t>(item.count);
    size_t index = 0;
    T* object;
    if constexpr (table.ctorCount > 0) {
        object = detail::Construct<T>(in, count, make, ctx, depth + 1,
                                      std::make_index_sequence<table.ctorCount>{});
        if (!object) return false;
        index = std::min(count, table.ctorCount);
    } else {
        object = make();
    }
    // The members in key order, each with its own reader inlined: a call through a table per
    // member cost more than most members take to read.
    const bool read = [&]<size_t... I>(std::index_sequence<I...>) {
        return ((I < index || I >= count || detail::ReadMemberAt<T, I>(in, *object, ctx, depth + 1)) && ...);
    }
    (std::make_index_sequence<table.count>{});
    if (!read) return false;
    for (index = std::max(index, table.count); index < count; ++index) {
        if (!in.Skip(depth + 1)) return ctx.Broken(in);
    }
    return true;
}

namespace detail {

// Whether an object already there can be read into as it stands. A decode starts from a fresh
// root, so what a member holds before it is read is what the enclosing constructor made; when
// the record holds every member of the table, each saved member is set from the file, and the
// object ends as one made afresh and read would. Reading into it spares making the object a
// second time and freeing the first: in a small profile most of a decode was that, repeated
// for every part and every part's default sub-objects. A shorter record (a file of an older
// table) gets a fresh object, whose absent members take the class's own constructor values.
// (A class built by constructor is always made afresh.)
template <Saved T>
bool ReadsInPlace(const Item& item, const T& existing) {
    if (item.type != Item::Type::Array || item.count < T::SaveKeyTable().count) return false;
    if constexpr (std::is_polymorphic_v<T>) return typeid(existing) == typeid(T);
    return true;
}

}  // namespace detail

template <Saved T>
std::unique_ptr<T> Build(Cursor& in, const Item& item, ReadContext& ctx, size_t depth) {
    std::unique_ptr<T> object;
    auto make = [&](auto&&... args) {
        object = std::make_unique<T>(std::forward<decltype(args)>(args)...);
        return object.get();
    };
    if (!ReadObject<T>(in, item, make, ctx, depth)) return nullptr;
    return object;
}

// Reads a saved object into an optional, built in its storage.
template <Saved T>
bool ReadInto(Cursor& in, const Item& item, std::optional<T>& out, ReadContext& ctx, size_t depth) {
    auto make = [&](auto&&... args) { return &out.emplace(std::forward<decltype(args)>(args)...); };
    return ReadObject<T>(in, item, make, ctx, depth);
}

namespace detail {

// An integer item into an integer or enumeration member (an enumeration takes its underlying
// value, defined or not), refusing what the member cannot hold.
template <class T>
[[gnu::always_inline]] inline bool StoreIntegral(const msgpack::Scalar& item, T& out, ReadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!StoreIntegral(item, raw, ctx)) return false;
        out = static_cast<T>(raw);
        return true;
    } else {
        using Limits = std::numeric_limits<T>;
        bool fits;
        if (item.type == msgpack::Type::UInt) {
            fits = item.uint <= static_cast<uint64_t>(Limits::max());
        } else if constexpr (std::is_signed_v<T>) {
            fits = item.sint >= Limits::min() && item.sint <= Limits::max();
        } else {
            fits = item.sint >= 0 && static_cast<uint64_t>(item.sint) <= static_cast<uint64_t>(Limits::max());
        }
        if (!fits) return ctx.OutOfRange(item.offset);
        out = item.type == msgpack::Type::UInt ? static_cast<T>(item.uint) : static_cast<T>(item.sint);
        return true;
    }
}

template <class T>
bool ReadInteger(const Item& item, T& out, ReadContext& ctx) {
    if (!item.IsInteger()) return ctx.Fail(item, "expected an integer, found " + DescribeForm(item));
    return StoreIntegral(item, out, ctx);
}

// Appends one element read off the cursor: built in place when it has no default constructor.
template <class C>
bool ReadElementInto(Cursor& in, C& container, ReadContext& ctx, size_t depth) {
    using E = typename C::value_type;
    if constexpr (std::is_default_constructible_v<E>) {
        container.emplace_back();
        return Read(in, container.back(), ctx, depth);
    } else {
        static_assert(Saved<E>, "a list element without a default constructor must be a saved class");
        Item item;
        if (!in.Next(item, depth)) return ctx.Broken(in);
        std::optional<E> element;
        if (!ReadInto(in, item, element, ctx, depth)) return false;
        container.push_back(std::move(*element));
        return true;
    }
}

// One key or mapped value of a map.
template <class E>
bool ReadPart(Cursor& in, std::optional<E>& out, ReadContext& ctx, size_t depth) {
    Item item;
    if (!in.Next(item, depth)) return ctx.Broken(in);
    if constexpr (std::is_default_constructible_v<E>) {
        out.emplace();
        return ReadItem(in, item, *out, ctx, depth);
    } else {
        static_assert(Saved<E>, "a map value without a default constructor must be a saved class");
        return ReadInto(in, item, out, ctx, depth);
    }
}

}  // namespace detail

template <class T>
bool ReadItem(Cursor& in, const Item& item, T& out, ReadContext& ctx, size_t depth) {
    using Type = Item::Type;
    if constexpr (Saved<T>) {
        // A member held by value has no null; the pointer and optional forms do.
        if (item.IsNil()) return ctx.Fail(item, "nil where the member cannot be null");
        if constexpr (T::SaveKeyTable().ctorCount == 0) {
            if (detail::ReadsInPlace(item, out)) return ReadObject<T>(in, item, [&] { return &out; }, ctx, depth);
        }
        // Absent members take what the class's own constructor gives, not what was there.
        auto make = [&](auto&&... args) {
            out = T(std::forward<decltype(args)>(args)...);
            return &out;
        };
        return ReadObject<T>(in, item, make, ctx, depth);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (item.type != Type::Bool) return ctx.Fail(item, "expected a bool, found " + DescribeForm(item));
        out = item.boolean;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Values the enumeration does not define are kept as they are.
        return detail::ReadInteger(item, out, ctx);
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(item, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto v = item.GetDouble();
        if (!v) return ctx.Fail(item, "expected a number, found " + DescribeForm(item));
        out = static_cast<T>(*v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (item.IsNil()) {
            out.clear();
            return true;
        }
        if (item.type != Type::String)
            return ctx.Fail(item, "expected a string, found " + DescribeForm(item));
        out.assign(item.Text());
        return true;
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        return ReadAny(in, item, out, ctx, depth);
    } else if constexpr (detail::IsOptional<T>::value) {
        using Inner = typename T::value_type;
        if (item.IsNil()) {
            out.reset();
            return true;
        }
        if constexpr (Saved<Inner>) {
            return ReadInto(in, item, out, ctx, depth);
        } else {
            // Read over what is there: each reader sets the whole value, and a string or list
            // keeps its storage instead of being freed and made again. An absent string is made
            // from the text at once, not made empty and then filled.
            if constexpr (std::is_same_v<Inner, std::string>) {
                if (!out && item.type == Type::String) {
                    out.emplace(item.Text());
                    return true;
                }
            }
            if (!out) out.emplace();
            return ReadItem(in, item, *out, ctx, depth);
        }
    } else if constexpr (detail::IsPointer<T>::value) {
        using Inner = typename T::element_type;
        if (item.IsNil()) {
            out.reset();
            return true;
        }
        if constexpr (Saved<Inner>) {
            // Only an object this member owns alone: a shared one may be seen from elsewhere.
            if constexpr (detail::IsUniquePointer<T>::value && Inner::SaveKeyTable().ctorCount == 0) {
                if (out && detail::ReadsInPlace(item, *out))
                    return ReadObject<Inner>(in, item, [&] { return out.get(); }, ctx, depth);
            }
            auto built = Build<Inner>(in, item, ctx, depth);
            if (!built) return false;
            out = detail::MakeShared(std::move(built), static_cast<T*>(nullptr));
        } else {
            auto fresh = std::make_unique<Inner>();
            if (!ReadItem(in, item, *fresh, ctx, depth)) return false;
            out = detail::MakeShared(std::move(fresh), static_cast<T*>(nullptr));
        }
        return true;
    } else if constexpr (detail::IsSequence<T>::value) {
        if (item.IsNil()) {
            out.clear();
            return true;
        }
        if (item.type != Type::Array) return ctx.Fail(item, "expected an array, found " + DescribeForm(item));
        using E = typename T::value_type;
        out.clear();
        // What the header declares, but never more memory than the rest of the input takes: a
        // hostile count makes the list grow as it is read instead.
        const size_t expected =
            static_cast<size_t>(std::min<uint64_t>(item.count, in.Remaining() / sizeof(E) + 1));
        auto failAt = [&ctx](uint64_t index) {
            ctx.Prefix("[" + std::to_string(index) + "]");
            return false;
        };
        if constexpr (std::is_same_v<T, std::vector<E>> &&
                      ((std::is_integral_v<E> && !std::is_same_v<E, bool>) || std::is_enum_v<E>)) {
            // The long lists of taps and steps, read in place in runs off the cursor; any other
            // item (a fault, in a sound file) is left to the full reader.
            size_t index = 0;
            bool refused = false;
            auto take = [&](const msgpack::Scalar& number) {
                refused = !detail::StoreIntegral(number, out[index], ctx);
                if (!refused) ++index;
                return !refused;
            };
            while (index < item.count) {
                if (index == out.size())
                    out.resize(
                        std::max(expected, std::min<size_t>(static_cast<size_t>(item.count), 2 * index)));
                in.Integers(out.size() - index, take);
                if (refused) return failAt(index);
                if (index < out.size()) {
                    if (!Read(in, out[index], ctx, depth + 1)) return failAt(index);
                    ++index;
                }
            }
            return true;
        } else {
            if constexpr (requires { out.reserve(size_t{}); }) out.reserve(expected);
            for (uint64_t index = 0; index < item.count; ++index) {
                if (!detail::ReadElementInto(in, out, ctx, depth + 1)) return failAt(index);
            }
            return true;
        }
    } else if constexpr (detail::IsMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        if (item.IsNil()) {
            out.clear();
            return true;
        }
        if (item.type != Type::Map) return ctx.Fail(item, "expected a map, found " + DescribeForm(item));
        out.clear();
        for (uint64_t index = 0; index < item.count; ++index) {
            std::optional<K> key;
            std::optional<V> mapped;
            if (!detail::ReadPart(in, key, ctx, depth + 1) || !detail::ReadPart(in, mapped, ctx, depth + 1)) {
                ctx.Prefix("{}");
                return false;
            }
            out.insert_or_assign(std::move(*key), std::move(*mapped));
        }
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
    // A class is written again and again at about its last size (every autosave writes the whole
    // profile): room for that and a little growth from the start spares the copies of growing.
    static std::atomic<size_t> lastSize{0};
    const size_t expected = lastSize.load(std::memory_order_relaxed);
    SaveWriter w;
    w.Out().Reserve(expected + expected / 16);
    Write(w, value);
    if (w.Failed()) {
        if (error) *error = w.Error();
        return std::nullopt;
    }
    auto bytes = w.Take();
    lastSize.store(bytes.size(), std::memory_order_relaxed);
    return bytes;
}

// Decodes one saved object from the start of bytes; anything after it is ignored. A nil value
// gives a null object. On failure nothing is returned (no partial tree) and error tells the byte
// offset and the member path.
template <Saved T>
bool Decode(std::span<const uint8_t> bytes, std::unique_ptr<T>& out, msgpack::DecodeError* error = nullptr,
            const Options& options = DefaultOptions()) {
    out.reset();
    if (bytes.size() > options.limits.maxTotalBytes) {
        if (error) *error = {0, "input larger than the limit"};
        return false;
    }
    Cursor in(bytes, options.limits);
    Item root;
    if (!in.Next(root, 0)) {
        if (error) *error = in.Error();
        return false;
    }
    if (root.IsNil()) return true;
    ReadContext ctx;
    auto object = Build<T>(in, root, ctx, 0);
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
