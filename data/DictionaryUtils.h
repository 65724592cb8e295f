#pragma once
// Turns a plain record into a dictionary from field name to value and back, for records that
// travel as generic key-value trees (a decoded JSON object, say). Stateless; no game flow calls
// it yet.
//
// A record type lists its public fields once, in declaration order, instance and static alike:
//
//   struct Sample {
//       int a = 0;
//       std::optional<std::string> s;
//       std::vector<int> l;
//       std::unique_ptr<Inner> n;
//       static inline int shared = 0;
//       DICTIONARY_FIELDS(Sample, a, s, l, n, shared)
//   };
//
// Field kinds by type: numbers (bool, integers, floats) and texts (std::string, and
// std::optional<std::string> whose none is stored as none) are stored as they are; enumerations
// as their number; arrays are std::array, generic lists std::vector (either optional: none is
// left out); a Dictionary field is stored and restored as it is; anything else is a nested
// record, held by value or by std::optional, std::unique_ptr or std::shared_ptr (none is left
// out). Elements of arrays and lists are numbers, texts or records held the same ways.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec/EnumNames.h"

// A dictionary: field names to values, in the record's field order; none is null.
using Dictionary = nlohmann::ordered_json;

#define DICTIONARY_FIELD_VISIT(field) visit(#field, &DictionarySelf::field);
#define DICTIONARY_FIELDS(Type, ...)                                                   \
    using DictionarySelf = Type;                                                       \
    template <class Visitor>                                                           \
    static void DictionaryVisitFields(Visitor&& visit) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DICTIONARY_FIELD_VISIT, __VA_ARGS__)) \
    }

struct Extension {
    template <class T>
    struct GenericList : std::false_type {};
    template <class E, class A>
    struct GenericList<std::vector<E, A>> : std::true_type {};

    // Whether the type is a generic list (of any element type); arrays are not.
    template <class T>
    static constexpr bool IsGenericList() {
        return GenericList<std::remove_cv_t<T>>::value;
    }
};

namespace dictionary_detail {

template <class T>
concept Record = requires {
    typename T::DictionarySelf;
};

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using Inner = T;
};

template <class T>
struct StdArray : std::false_type {};
template <class E, std::size_t N>
struct StdArray<std::array<E, N>> : std::true_type {
    using Element = E;
    static constexpr std::size_t size = N;
};

template <class T>
struct Pointer : std::false_type {};
template <class T>
struct Pointer<std::unique_ptr<T>> : std::true_type {
    using Inner = T;
    static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
};
template <class T>
struct Pointer<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

template <class T>
constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

// Numbers, booleans, texts and enumerations: stored as they are.
template <class T>
constexpr bool IsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || IsText<T>;

// The element of a record-holding slot: the record itself, or what an optional or pointer holds.
template <class T>
struct RecordOf {
    using type = void;
};
template <Record T>
struct RecordOf<T> {
    using type = T;
};
template <Record T>
struct RecordOf<std::optional<T>> {
    using type = T;
};
template <Record T>
struct RecordOf<std::unique_ptr<T>> {
    using type = T;
};
template <Record T>
struct RecordOf<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
constexpr bool IsRecordSlot = !std::is_void_v<typename RecordOf<T>::type>;

// A failed conversion: the first message wins and stops the call.
struct Failure {
    std::string message;
    bool failed = false;
    void Set(std::string text) {
        if (failed) return;
        failed = true;
        message = std::move(text);
    }
};

// The standard conversions between numbers, and between numbers and their text.
bool ToInteger(const Dictionary& value, bool isSigned, int64_t min, uint64_t max, int64_t& outSigned,
               uint64_t& outUnsigned, std::string& error);
bool ToDouble(const Dictionary& value, double& out, std::string& error);
bool ToBool(const Dictionary& value, bool& out, std::string& error);
bool ToText(const Dictionary& value, std::optional<std::string>& out, std::string& error);

// ---- encoding

template <class T>
Dictionary EncodeRecord(const T& obj);

template <class T>
Dictionary EncodeScalar(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? Dictionary(*value) : Dictionary(nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        return Dictionary(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return Dictionary(value);
    }
}

// A record slot: none gives none.
template <class T>
Dictionary EncodeSlot(const T& slot) {
    if constexpr (Record<T>) {
        return EncodeRecord(slot);
    } else {
        return slot ? EncodeRecord(*slot) : Dictionary(nullptr);
    }
}

template <class E>
Dictionary EncodeElement(const E& element) {
    if constexpr (IsScalar<E>) {
        return EncodeScalar(element);
    } else {
        static_assert(IsRecordSlot<E>, "an element is a number, a text or a record");
        return EncodeSlot(element);
    }
}

template <class Sequence>
Dictionary EncodeSequence(const Sequence& sequence) {
    Dictionary out = Dictionary::array();
    for (const auto& element : sequence) out.push_back(EncodeElement(element));
    return out;
}

// Puts the field under its name, or leaves it out.
template <class M>
void EncodeField(Dictionary& out, const char* name, const M& value) {
    if constexpr (IsScalar<M>) {
        out[name] = EncodeScalar(value);
    } else if constexpr (std::is_same_v<M, Dictionary>) {
        out[name] = value;
    } else if constexpr (StdArray<M>::value || Extension::IsGenericList<M>()) {
        out[name] = EncodeSequence(value);
    } else if constexpr (Optional<M>::value && !IsRecordSlot<M>) {
        using Inner = typename Optional<M>::Inner;
        static_assert(
            StdArray<Inner>::value || Extension::IsGenericList<Inner>() || std::is_same_v<Inner, Dictionary>,
            "an optional field holds a text, an array, a list, a dictionary or a record");
        if (value) EncodeField(out, name, *value);
    } else {
        static_assert(IsRecordSlot<M>, "a field of a kind the dictionary codec does not know");
        Dictionary nested = EncodeSlot(value);
        if (!nested.is_null()) out[name] = std::move(nested);
    }
}

template <class T>
Dictionary EncodeRecord(const T& obj) {
    Dictionary out = Dictionary::object();
    T::DictionaryVisitFields([&](const char* name, auto field) {
        if constexpr (std::is_member_object_pointer_v<decltype(field)>) {
            EncodeField(out, name, obj.*field);
        } else {
            EncodeField(out, name, *field);
        }
    });
    return out;
}

// ---- decoding

template <class T>
void DecodeRecord(T& ret, const Dictionary& dictionary, Failure& failure);

template <class T>
bool DecodeScalar(const Dictionary& value, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value, out, error);
    } else if constexpr (IsText<T>) {
        std::optional<std::string> text;
        if (!ToText(value, text, error)) return false;
        if constexpr (std::is_same_v<T, std::string>) {
            out = text.value_or(std::string());
        } else {
            out = std::move(text);
        }
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (engine::NamedEnum<T>) {
            if (value.is_string()) {
                if (auto member = engine::EnumFromName<T>(value.get_ref<const std::string&>())) {
                    out = *member;
                    return true;
                }
            }
        }
        U number{};
        if (!DecodeScalar(value, number, error)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        int64_t s = 0;
        uint64_t u = 0;
        constexpr bool isSigned = std::is_signed_v<T>;
        if (!ToInteger(value, isSigned, static_cast<int64_t>(std::numeric_limits<T>::min()),
                       static_cast<uint64_t>(std::numeric_limits<T>::max()), s, u, error))
            return false;
        out = isSigned ? static_cast<T>(s) : static_cast<T>(u);
        return true;
    } else {
        double number = 0;
        if (!ToDouble(value, number, error)) return false;
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
                error = "the number is outside the range of a float";
                return false;
            }
        }
        out = static_cast<T>(number);
        return true;
    }
}

// A new record slot from a stored dictionary; none gives none (an empty record held by value).
template <class T>
void DecodeSlot(const Dictionary& stored, T& out, Failure& failure) {
    using R = typename RecordOf<T>::type;
    if (!stored.is_null() && !stored.is_object()) {
        failure.Set("a dictionary was expected");
        return;
    }
    if constexpr (Record<T>) {
        T made{};
        if (!stored.is_null()) DecodeRecord(made, stored, failure);
        if (!failure.failed) out = std::move(made);
    } else if constexpr (Optional<T>::value) {
        if (stored.is_null()) {
            out.reset();
            return;
        }
        R made{};
        DecodeRecord(made, stored, failure);
        if (!failure.failed) out = std::move(made);
    } else {
        if (stored.is_null()) {
            out = nullptr;
            return;
        }
        auto made = Pointer<T>::Make();
        DecodeRecord(*made, stored, failure);
        if (!failure.failed) out = std::move(made);
    }
}

template <class E>
void DecodeElement(const Dictionary& stored, E& out, Failure& failure) {
    if constexpr (IsScalar<E>) {
        std::string error;
        if (!DecodeScalar(stored, out, error)) failure.Set(error);
    } else {
        DecodeSlot(stored, out, failure);
    }
}

template <class M>
void DecodeField(const Dictionary& stored, M& field, Failure& failure) {
    if constexpr (IsScalar<M>) {
        M converted{};
        std::string error;
        if (DecodeScalar(stored, converted, error)) {
            field = std::move(converted);
        } else {
            failure.Set(error);
        }
    } else if constexpr (std::is_same_v<M, Dictionary>) {
        field = stored;  // a dictionary is taken as it stands
    } else if constexpr (StdArray<M>::value) {
        if (!stored.is_array()) return failure.Set("an array was expected");
        if (stored.size() != StdArray<M>::size)
            return failure.Set("an array of " + std::to_string(StdArray<M>::size) +
                               " elements was expected, not " + std::to_string(stored.size()));
        M made{};
        for (std::size_t i = 0; i < made.size() && !failure.failed; ++i)
            DecodeElement(stored[i], made[i], failure);
        if (!failure.failed) field = std::move(made);
    } else if constexpr (Extension::IsGenericList<M>()) {
        if (!stored.is_array()) return failure.Set("a list was expected");
        M made;
        for (const Dictionary& element : stored) {
            typename M::value_type item{};
            DecodeElement(element, item, failure);
            if (failure.failed) return;
            made.push_back(std::move(item));
        }
        field = std::move(made);
    } else if constexpr (Optional<M>::value && !IsRecordSlot<M>) {
        if (stored.is_null()) {
            field.reset();
            return;
        }
        typename Optional<M>::Inner made{};
        DecodeField(stored, made, failure);
        if (!failure.failed) field = std::move(made);
    } else {
        DecodeSlot(stored, field, failure);
    }
}

template <class T>
void DecodeRecord(T& ret, const Dictionary& dictionary, Failure& failure) {
    if (!dictionary.is_object()) return;  // none: nothing to fill
    T::DictionaryVisitFields([&](const char* name, auto field) {
        if (failure.failed) return;
        auto found = dictionary.find(name);
        if (found == dictionary.end()) return;  // fields without a key keep their value
        if constexpr (std::is_member_object_pointer_v<decltype(field)>) {
            DecodeField(*found, ret.*field, failure);
        } else {
            DecodeField(*found, *field, failure);
        }
        if (failure.failed) failure.message = std::string(name) + ": " + failure.message;
    });
}

}  // namespace dictionary_detail

class DictionaryUtils {
public:
    // A new dictionary of the record's fields; none for none.
    template <class T>
    static Dictionary encode(const T* obj) {
        return obj ? dictionary_detail::EncodeRecord(*obj) : Dictionary(nullptr);
    }
    template <dictionary_detail::Record T>
    static Dictionary encode(const T& obj) {
        return dictionary_detail::EncodeRecord(obj);
    }

    // Fills the existing record from the dictionary's keys and returns it. A stored value of the
    // wrong shape stops the call: none comes back, `error` (when given) says which field and why,
    // and the fields set before it keep their new values. None in, none out.
    template <class T>
    static T* Decode(T* ret, const Dictionary& dictionary, std::string* error = nullptr) {
        if (!ret) return nullptr;
        dictionary_detail::Failure failure;
        dictionary_detail::DecodeRecord(*ret, dictionary, failure);
        if (!failure.failed) return ret;
        if (error) *error = failure.message;
        return nullptr;
    }
};
