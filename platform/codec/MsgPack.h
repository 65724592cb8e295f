#pragma once
// The engine's MessagePack codec: a byte-exact writer and a bounded reader that decodes into a
// tree of values. The save file and the account backup depend on exact forms (smallest integer
// form, float32/float64 by member type, fixed-width forms for the any-value member), so the
// writer never picks a form on its own beyond "smallest". Stateless apart from the writer's
// buffer; callers own their Writer and decoded Values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::msgpack {

// The timestamp extension's type (MessagePack's one predefined extension).
inline constexpr int8_t kTimestampExtType = -1;

class Writer {
public:
    void Nil();
    void Bool(bool value);
    // Smallest form: fixints, then uint8..uint64 for non-negative values, int8..int64 for negative.
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Float32(float value);   // always 0xca
    void Float64(double value);  // always 0xcb, whole numbers and -0.0 included
    void String(std::string_view text);
    void Binary(std::span<const uint8_t> bytes);
    void ArrayHeader(uint32_t count);
    void MapHeader(uint32_t count);
    void Raw(std::span<const uint8_t> bytes);  // already-encoded bytes, appended unchanged

    // Fixed-width integer forms, whatever the value (the save's any-value member keeps its kind).
    void Int8Fixed(int8_t value);
    void UInt8Fixed(uint8_t value);
    void Int16Fixed(int16_t value);
    void UInt16Fixed(uint16_t value);
    void Int32Fixed(int32_t value);
    void UInt32Fixed(uint32_t value);
    void Int64Fixed(int64_t value);
    void UInt64Fixed(uint64_t value);

    // An extension value in its smallest header (fixext 1/2/4/8/16, else ext8/16/32).
    void Ext(int8_t type, std::span<const uint8_t> data);
    // The timestamp extension in its smallest form (32, 64 or 96 bits). nanoseconds < 1e9.
    void Timestamp(int64_t seconds, uint32_t nanoseconds);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take();
    void Clear() { bytes_.clear(); }
    // True once a payload longer than MessagePack can express (4 GiB) was refused; the refused
    // item was not written.
    bool Failed() const { return failed_; }

private:
    void Byte(uint8_t b) { bytes_.push_back(b); }
    void BigEndian(uint64_t value, int width);
    void LengthHeader(size_t length, uint8_t fixBase, size_t fixMax, uint8_t form8, uint8_t form16,
                      uint8_t form32);
    bool Fits32(size_t length);

    std::vector<uint8_t> bytes_;
    bool failed_ = false;
};

struct Limits {
    size_t maxDepth = 64;               // nesting of arrays and maps
    size_t maxElements = 1u << 20;      // values in the whole tree
    size_t maxStringBytes = 16u << 20;  // one string, binary or extension payload
    size_t maxTotalBytes = 64u << 20;   // the input itself
};

struct DecodeError {
    size_t offset = 0;  // byte offset in the input where the fault was found
    std::string message;
};

struct TimestampValue {
    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
};

// One decoded value. Integers keep the signedness of their wire form: positive fixint and
// uint8..uint64 decode as UInt, negative fixint and int8..int64 as Int; Marker() tells the exact
// form. The As* accessors give a neutral value (0, false, empty) on a type mismatch; the Get*
// ones say "not this type" with an empty optional, for readers that must reject bad input.
class Value {
public:
    enum class Type { Nil, Bool, Int, UInt, Float32, Float64, String, Binary, Array, Map, Ext };
    using Pair = std::pair<Value, Value>;

    Value() = default;

    Type type() const { return type_; }
    uint8_t Marker() const { return marker_; }  // the first byte of the value's encoding
    size_t Offset() const { return offset_; }   // where the value starts in the input

    bool IsNil() const { return type_ == Type::Nil; }
    bool IsInteger() const { return type_ == Type::Int || type_ == Type::UInt; }
    bool IsFloat() const { return type_ == Type::Float32 || type_ == Type::Float64; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }

    bool AsBool() const { return type_ == Type::Bool && bool_; }
    int64_t AsInt64() const { return GetInt64().value_or(0); }
    uint64_t AsUInt64() const { return GetUInt64().value_or(0); }
    double AsDouble() const { return GetDouble().value_or(0.0); }  // accepts integers too
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const std::vector<uint8_t>& AsBinary() const;  // bin payload, or an extension's data
    const std::vector<Value>& AsArray() const;
    const std::vector<Pair>& AsMap() const;
    int8_t ExtType() const { return type_ == Type::Ext ? extType_ : 0; }

    std::optional<bool> GetBool() const;
    std::optional<int64_t> GetInt64() const;             // any integer form whose value fits
    std::optional<uint64_t> GetUInt64() const;           // any integer form whose value is >= 0
    std::optional<double> GetDouble() const;             // floats and integers
    std::optional<TimestampValue> GetTimestamp() const;  // the timestamp extension only

    // Map lookup by string key (first match), nullptr when absent or not a map.
    const Value* Find(std::string_view key) const;

    // Builders, for tests and tools that make trees by hand.
    static Value MakeNil();
    static Value MakeBool(bool v);
    static Value MakeInt(int64_t v);
    static Value MakeUInt(uint64_t v);
    static Value MakeFloat32(float v);
    static Value MakeFloat64(double v);
    static Value MakeString(std::string v);
    static Value MakeBinary(std::vector<uint8_t> v);
    static Value MakeArray(std::vector<Value> v);
    static Value MakeMap(std::vector<Pair> v);
    static Value MakeExt(int8_t type, std::vector<uint8_t> data);

private:
    friend class Reader;

    Type type_ = Type::Nil;
    uint8_t marker_ = 0xc0;
    int8_t extType_ = 0;
    bool bool_ = false;
    size_t offset_ = 0;
    union {
        int64_t int_;
        uint64_t uint_;
        double double_ = 0.0;
    };
    std::string string_;
    std::vector<uint8_t> binary_;
    std::vector<Value> array_;
    std::vector<Pair> map_;
};

// Reads one value from the start of bytes; anything after it is ignored (the save file's rule).
// Fails cleanly on truncated input, lengths beyond the input or the limits, too deep nesting,
// and the reserved byte 0xc1, with the offset of the fault in error.
std::optional<Value> Decode(std::span<const uint8_t> bytes, DecodeError* error = nullptr,
                            const Limits& limits = {});

// As Decode, and also reports how many bytes the value took (for reading a sequence of values).
std::optional<Value> DecodeOne(std::span<const uint8_t> bytes, size_t* used, DecodeError* error = nullptr,
                               const Limits& limits = {});

// Writes a tree back: numbers in the form they were read in (Marker(): a fixed-width int stays
// fixed-width, float32 stays float32), lengths in the smallest header. Hand-built values carry
// the smallest integer form.
void Encode(const Value& value, Writer& writer);

}  // namespace engine::msgpack
