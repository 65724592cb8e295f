#pragma once
// A value of any kind that keeps its kind: the saved member that a feature fills with whatever it
// needs (a live event's key/value store). The save writes it in a fixed-width form per kind and
// reads it back by the form found, so a 32-bit integer stays a 32-bit integer across a reload.
// Plain value type; whoever holds it owns it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class AnyValue {
public:
    // A date and time: seconds and nanoseconds since 1970-01-01 00:00 UTC (the MessagePack
    // timestamp extension's own fields).
    struct DateTime {
        int64_t seconds = 0;
        uint32_t nanoseconds = 0;
        bool operator==(const DateTime&) const = default;
    };
    using Bytes = std::vector<uint8_t>;
    using Array = std::vector<AnyValue>;
    using Map = std::vector<std::pair<AnyValue, AnyValue>>;  // in stored order

    enum class Kind {
        Null,
        Bool,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float32,
        Float64,
        String,
        Bytes,
        DateTime,
        Array,
        Map
    };

    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(bool v) : data_(v) {}
    AnyValue(int8_t v) : data_(v) {}
    AnyValue(uint8_t v) : data_(v) {}
    AnyValue(int16_t v) : data_(v) {}
    AnyValue(uint16_t v) : data_(v) {}
    AnyValue(int32_t v) : data_(v) {}
    AnyValue(uint32_t v) : data_(v) {}
    AnyValue(long v) : data_(static_cast<int64_t>(v)) {}
    AnyValue(unsigned long v) : data_(static_cast<uint64_t>(v)) {}
    AnyValue(long long v) : data_(static_cast<int64_t>(v)) {}
    AnyValue(unsigned long long v) : data_(static_cast<uint64_t>(v)) {}
    AnyValue(float v) : data_(v) {}
    AnyValue(double v) : data_(v) {}
    AnyValue(std::string v) : data_(std::move(v)) {}
    AnyValue(const char* v) : data_(std::string(v)) {}
    AnyValue(Bytes v) : data_(std::move(v)) {}
    AnyValue(DateTime v) : data_(v) {}
    AnyValue(Array v) : data_(std::move(v)) {}
    AnyValue(Map v) : data_(std::move(v)) {}
    // An enumeration is held as its underlying integer kind.
    template <class E>
    requires std::is_enum_v<E> AnyValue(E v) : AnyValue(static_cast<std::underlying_type_t<E>>(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    // The held value when it is exactly a T, else nullptr: no conversion between kinds.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&data_);
    }
    template <class T>
    T* Get() {
        return std::get_if<T>(&data_);
    }

    // Replaces what is held with a T made in place: a decoder fills thousands of these, and a
    // temporary to move from and destroy cost about as much as the read itself.
    template <class T, class... A>
    T& Emplace(A&&... args) {
        return data_.template emplace<T>(std::forward<A>(args)...);
    }

    bool operator==(const AnyValue& other) const { return data_ == other.data_; }

private:
    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                 uint64_t, float, double, std::string, Bytes, DateTime, Array, Map>
        data_;
};

}  // namespace engine
