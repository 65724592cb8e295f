#pragma once
// The engine's MessagePack codec: a byte-exact writer and a bounded reader that decodes into a
// tree of values. The save file and the account backup depend on exact forms (smallest integer
// form, float32/float64 by member type, fixed-width forms for the any-value member), so the
// writer never picks a form on its own beyond "smallest". Stateless apart from the writer's
// buffer; callers own their Writer and decoded Values.
//
// Why not msgpack-cxx, which the build has: its packer's pack_float and pack_double write whole
// numbers as integers (4.1 does), which the save's float members must never be; and its parser
// is push-only (a visitor), while decoding straight into nested saved classes needs to pull the
// next item where the class walk is. The Cursor below is that pull reader; the value tree is
// built on it too, so there is one reader of the wire forms.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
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
    void Nil() { Byte(0xc0); }
    void Bool(bool value) { Byte(value ? 0xc3 : 0xc2); }
    // Smallest form: fixints, then uint8..uint64 for non-negative values, int8..int64 for negative.
    // Inline, as are the headers and short strings below: a save is a hundred thousand such
    // items, and a call for each cost more than writing it.
    void Int(int64_t value) {
        if (value >= 0) return UInt(static_cast<uint64_t>(value));
        if (value >= -32) return Byte(static_cast<uint8_t>(value));
        if (value >= std::numeric_limits<int8_t>::min()) return Marked(0xd0, static_cast<uint8_t>(value), 1);
        if (value >= std::numeric_limits<int16_t>::min())
            return Marked(0xd1, static_cast<uint16_t>(value), 2);
        if (value >= std::numeric_limits<int32_t>::min())
            return Marked(0xd2, static_cast<uint32_t>(value), 4);
        Marked(0xd3, static_cast<uint64_t>(value), 8);
    }
    void UInt(uint64_t value) {
        if (value <= 0x7f) return Byte(static_cast<uint8_t>(value));
        if (value <= 0xff) return Marked(0xcc, value, 1);
        if (value <= 0xffff) return Marked(0xcd, value, 2);
        if (value <= 0xffffffffu) return Marked(0xce, value, 4);
        Marked(0xcf, value, 8);
    }
    void Float32(float value) { Marked(0xca, std::bit_cast<uint32_t>(value), 4); }   // always 0xca
    void Float64(double value) { Marked(0xcb, std::bit_cast<uint64_t>(value), 8); }  // always 0xcb
    void String(std::string_view text) {
        if (text.size() > 31) return LongString(text);
        uint8_t* at = Room(1 + text.size());
        at[0] = static_cast<uint8_t>(0xa0 + text.size());
        if (!text.empty()) std::memcpy(at + 1, text.data(), text.size());
    }
    void Binary(std::span<const uint8_t> bytes);
    void ArrayHeader(uint32_t count) {
        if (count <= 15) return Byte(static_cast<uint8_t>(0x90 + count));
        LengthHeader(count, 0x90, 15, 0, 0xdc, 0xdd);
    }
    void MapHeader(uint32_t count) {
        if (count <= 15) return Byte(static_cast<uint8_t>(0x80 + count));
        LengthHeader(count, 0x80, 15, 0, 0xde, 0xdf);
    }
    void Raw(std::span<const uint8_t> bytes);  // already-encoded bytes, appended unchanged

    // Fixed-width integer forms, whatever the value (the save's any-value member keeps its kind).
    void Int8Fixed(int8_t value) { Marked(0xd0, static_cast<uint8_t>(value), 1); }
    void UInt8Fixed(uint8_t value) { Marked(0xcc, value, 1); }
    void Int16Fixed(int16_t value) { Marked(0xd1, static_cast<uint16_t>(value), 2); }
    void UInt16Fixed(uint16_t value) { Marked(0xcd, value, 2); }
    void Int32Fixed(int32_t value) { Marked(0xd2, static_cast<uint32_t>(value), 4); }
    void UInt32Fixed(uint32_t value) { Marked(0xce, value, 4); }
    void Int64Fixed(int64_t value) { Marked(0xd3, static_cast<uint64_t>(value), 8); }
    void UInt64Fixed(uint64_t value) { Marked(0xcf, value, 8); }

    // An extension value in its smallest header (fixext 1/2/4/8/16, else ext8/16/32).
    void Ext(int8_t type, std::span<const uint8_t> data);
    // The timestamp extension in its smallest form (32, 64 or 96 bits). nanoseconds < 1e9.
    void Timestamp(int64_t seconds, uint32_t nanoseconds);

    // Room for at least bytes in all, so that output of a known size is written without growing.
    void Reserve(size_t bytes);
    const std::vector<uint8_t>& Bytes() const;
    std::vector<uint8_t> Take();
    void Clear() { used_ = 0; }
    // True once a payload longer than MessagePack can express (4 GiB) was refused; the refused
    // item was not written.
    bool Failed() const { return failed_; }

private:
    // The next count bytes, written by the caller.
    uint8_t* Room(size_t count) {
        if (bytes_.size() - used_ < count) Grow(count);
        uint8_t* at = bytes_.data() + used_;
        used_ += count;
        return at;
    }
    void Grow(size_t count);
    void Byte(uint8_t b) { *Room(1) = b; }
    void BigEndian(uint64_t value, int width);
    // A marker and its big-endian payload.
    void Marked(uint8_t marker, uint64_t value, int width) {
        uint8_t* at = Room(static_cast<size_t>(width) + 1);
        at[0] = marker;
        for (int i = width; i >= 1; --i, value >>= 8) at[i] = static_cast<uint8_t>(value);
    }
    void LengthHeader(size_t length, uint8_t fixBase, size_t fixMax, uint8_t form8, uint8_t form16,
                      uint8_t form32);
    void LongString(std::string_view text);
    bool Fits32(size_t length);

    // Past used_ lies room grown ahead; Bytes() and Take() trim it.
    mutable std::vector<uint8_t> bytes_;
    size_t used_ = 0;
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

// The kinds of value on the wire.
enum class Type { Nil, Bool, Int, UInt, Float32, Float64, String, Binary, Array, Map, Ext };

// The head of a value as it stands in the input: its kind, first byte and offset, and a
// scalar's value, with the one set of number readers that the cursor's items and the decoded
// values both answer with.
struct Scalar {
    using Type = msgpack::Type;
    Type type = Type::Nil;
    uint8_t marker = 0xc0;
    int8_t extType = 0;
    bool boolean = false;
    size_t offset = 0;
    union {
        int64_t sint = 0;
        uint64_t uint;
        double real;
    };

    bool IsNil() const { return type == Type::Nil; }
    bool IsInteger() const { return type == Type::Int || type == Type::UInt; }
    // Any integer form whose value fits.
    std::optional<int64_t> GetInt64() const {
        if (type == Type::Int) return sint;
        if (type == Type::UInt && uint <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(uint);
        return std::nullopt;
    }
    // Any integer form whose value is >= 0.
    std::optional<uint64_t> GetUInt64() const {
        if (type == Type::UInt) return uint;
        if (type == Type::Int && sint >= 0) return static_cast<uint64_t>(sint);
        return std::nullopt;
    }
    // Floats and integers.
    std::optional<double> GetDouble() const {
        switch (type) {
            case Type::Float32:
            case Type::Float64:
                return real;
            case Type::Int:
                return static_cast<double>(sint);
            case Type::UInt:
                return static_cast<double>(uint);
            default:
                return std::nullopt;
        }
    }
};

// One item as it stands in the input: a scalar with its value, a string, binary or extension
// with its payload (a view into the input), or an array or map header with its count. Nothing
// is copied or allocated, so a reader can move the bytes straight into its own objects.
struct Item : Scalar {
    uint64_t count = 0;  // elements of an array, pairs of a map, bytes of a payload
    const uint8_t* data = nullptr;

    std::string_view Text() const {
        return {reinterpret_cast<const char*>(data), static_cast<size_t>(count)};
    }
    std::span<const uint8_t> Payload() const { return {data, static_cast<size_t>(count)}; }
};

// One decoded value. Integers keep the signedness of their wire form: positive fixint and
// uint8..uint64 decode as UInt, negative fixint and int8..int64 as Int; Marker() tells the exact
// form. The As* accessors give a neutral value (0, false, empty) on a type mismatch; the Get*
// ones say "not this type" with an empty optional, for readers that must reject bad input.
class Value {
public:
    using Type = msgpack::Type;
    using Pair = std::pair<Value, Value>;

    Value() = default;

    Type type() const { return head_.type; }
    uint8_t Marker() const { return head_.marker; }  // the first byte of the value's encoding
    size_t Offset() const { return head_.offset; }   // where the value starts in the input

    bool IsNil() const { return head_.IsNil(); }
    bool IsInteger() const { return head_.IsInteger(); }
    bool IsFloat() const { return type() == Type::Float32 || type() == Type::Float64; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }

    bool AsBool() const { return type() == Type::Bool && head_.boolean; }
    int64_t AsInt64() const { return GetInt64().value_or(0); }
    uint64_t AsUInt64() const { return GetUInt64().value_or(0); }
    double AsDouble() const { return GetDouble().value_or(0.0); }  // accepts integers too
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const std::vector<uint8_t>& AsBinary() const;  // bin payload, or an extension's data
    const std::vector<Value>& AsArray() const;
    const std::vector<Pair>& AsMap() const;
    int8_t ExtType() const { return type() == Type::Ext ? head_.extType : 0; }

    std::optional<bool> GetBool() const;
    std::optional<int64_t> GetInt64() const { return head_.GetInt64(); }
    std::optional<uint64_t> GetUInt64() const { return head_.GetUInt64(); }
    std::optional<double> GetDouble() const { return head_.GetDouble(); }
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

    Scalar head_;  // payloads and elements live in the members below
    std::string string_;
    std::vector<uint8_t> binary_;
    std::vector<Value> array_;
    std::vector<Pair> map_;
};

// The timestamp extension's payload (4, 8 or 12 bytes); empty when malformed.
std::optional<TimestampValue> ParseTimestamp(std::span<const uint8_t> payload);

// Pulls items off the input one at a time, with every check of Decode: truncation, lengths and
// counts beyond the input or the limits, nesting depth, the reserved byte; a failure keeps the
// offset where it was found. The caller walks containers itself (count items after an array
// header, twice count after a map header), passing the depth the items sit at.
class Cursor {
public:
    Cursor(std::span<const uint8_t> bytes, const Limits& limits);

    // The next item; an array or map read at depth holds its items at depth + 1.
    bool Next(Item& out, size_t depth) {
        // Most of a save is small integers, short strings and short arrays: those are read here,
        // everything else (and every failure) by the full reader.
        if (pos_ < bytes_.size() && elements_ < maxElements_) {
            const uint8_t marker = bytes_[pos_];
            if (marker <= 0x7f) {
                ++elements_;
                out.offset = pos_++;
                out.marker = marker;
                out.type = Item::Type::UInt;
                out.uint = marker;
                return true;
            }
            const size_t rest = bytes_.size() - pos_ - 1;
            if ((marker & 0xe0) == 0xa0 && (marker & 0x1fu) <= rest &&
                (marker & 0x1fu) <= limits_.maxStringBytes) {
                ++elements_;
                out.offset = pos_;
                out.marker = marker;
                out.type = Item::Type::String;
                out.count = marker & 0x1fu;
                out.data = bytes_.data() + pos_ + 1;
                pos_ += 1 + out.count;
                return true;
            }
            if ((marker & 0xf0) == 0x90 && (marker & 0x0fu) <= rest && depth + 1 <= maxDepth_ &&
                (marker & 0x0fu) <= limits_.maxElements - elements_ - 1) {
                ++elements_;
                out.offset = pos_++;
                out.marker = marker;
                out.type = Item::Type::Array;
                out.count = marker & 0x0fu;
                return true;
            }
            if (marker >= 0xca && marker <= 0xd3) {
                // float32, float64, uint8..uint64, int8..int64
                static constexpr uint8_t kWidth[10] = {4, 8, 1, 2, 4, 8, 1, 2, 4, 8};
                const size_t width = kWidth[marker - 0xca];
                if (width <= rest) {
                    const uint64_t v = BigEndianAt(bytes_.data() + pos_ + 1, width, rest);
                    ++elements_;
                    out.offset = pos_;
                    out.marker = marker;
                    pos_ += 1 + width;
                    SetFixed(out, marker, v);
                    return true;
                }
            } else if (marker >= 0xe0 || marker == 0xc0 || marker == 0xc2 || marker == 0xc3) {
                ++elements_;
                out.offset = pos_++;
                out.marker = marker;
                if (marker >= 0xe0) {
                    out.type = Item::Type::Int;
                    out.sint = static_cast<int8_t>(marker);
                } else if (marker == 0xc0) {
                    out.type = Item::Type::Nil;
                } else {
                    out.type = Item::Type::Bool;
                    out.boolean = marker == 0xc3;
                }
                return true;
            }
        }
        return NextInFull(out, depth);
    }
    // The next item when it is an integer of any form, read inline: the long lists of taps,
    // steps and indices are most of a long save's items, and they need no more than this. For
    // anything else, and for an integer cut short, nothing is read and false is returned: Next
    // then takes the item (and reports its fault where it stands).
    [[gnu::always_inline]] bool NextInteger(Scalar& out) {
        return Integers(1, [&out](const Scalar& number) {
                   out = number;
                   return true;
               }) == 1;
    }
    // Up to count integers in a row, each handed to take as it is read; the run ends early where
    // take returns false (that integer is read) or at an item NextInteger would leave. The
    // cursor's place is kept in locals for the run, so a list of integers costs a few
    // instructions each. Returns how many were read.
    template <class Take>
    [[gnu::always_inline]] size_t Integers(size_t count, Take&& take) {
        const uint8_t* const data = bytes_.data();
        const size_t size = bytes_.size();
        count = std::min(count, maxElements_ - std::min(elements_, maxElements_));
        size_t pos = pos_;
        size_t read = 0;
        Scalar number;
        while (read < count && pos < size) {
            const uint8_t marker = data[pos];
            size_t width = 0;
            if (marker <= 0x7f) {
                number.type = Item::Type::UInt;
                number.uint = marker;
            } else if (marker >= 0xe0) {
                number.type = Item::Type::Int;
                number.sint = static_cast<int8_t>(marker);
            } else if (marker >= 0xcc && marker <= 0xd3) {
                // uint8..uint64 and int8..int64: 1, 2, 4 or 8 bytes by the marker's low bits
                width = size_t{1} << (marker & 3u);
                if (width > size - pos - 1) break;
                const uint64_t v = BigEndianAt(data + pos + 1, width, size - pos - 1);
                if (marker >= 0xd0) {
                    // Sign-extended from its width by shifts: a branch per width cost more.
                    const unsigned shift = 64 - 8 * static_cast<unsigned>(width);
                    number.type = Item::Type::Int;
                    number.sint = static_cast<int64_t>(v << shift) >> shift;
                } else {
                    number.type = Item::Type::UInt;
                    number.uint = v;
                }
            } else {
                break;
            }
            number.offset = pos;
            number.marker = marker;
            pos += 1 + width;
            ++read;
            if (!take(static_cast<const Scalar&>(number))) break;
        }
        pos_ = pos;
        elements_ += read;
        return read;
    }
    // Passes over one whole value, nested ones included.
    bool Skip(size_t depth);

    size_t Position() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    const DecodeError& Error() const { return error_; }

private:
    bool NextInFull(Item& out, size_t depth);
    // width (1 to 8) big-endian bytes at at, of which available can be read: one load and a
    // shift where eight are there, which is anywhere but the file's last bytes.
    [[gnu::always_inline]] static uint64_t BigEndianAt(const uint8_t* at, size_t width, size_t available) {
        if constexpr (std::endian::native == std::endian::little) {
            if (available >= 8) {
                uint64_t v;
                std::memcpy(&v, at, 8);
                return __builtin_bswap64(v) >> (64 - 8 * width);
            }
        }
        uint64_t v = 0;
        for (size_t i = 0; i < width; ++i) v = (v << 8) | at[i];
        return v;
    }
    // A fixed-width number (markers 0xca to 0xd3) from its big-endian bits.
    [[gnu::always_inline]] static void SetFixed(Scalar& out, uint8_t marker, uint64_t bits) {
        switch (marker) {
            case 0xca:
                out.type = Item::Type::Float32;
                out.real = std::bit_cast<float>(static_cast<uint32_t>(bits));
                return;
            case 0xcb:
                out.type = Item::Type::Float64;
                out.real = std::bit_cast<double>(bits);
                return;
            case 0xd0:
                out.type = Item::Type::Int;
                out.sint = static_cast<int8_t>(bits);
                return;
            case 0xd1:
                out.type = Item::Type::Int;
                out.sint = static_cast<int16_t>(bits);
                return;
            case 0xd2:
                out.type = Item::Type::Int;
                out.sint = static_cast<int32_t>(bits);
                return;
            case 0xd3:
                out.type = Item::Type::Int;
                out.sint = static_cast<int64_t>(bits);
                return;
            default:  // 0xcc to 0xcf
                out.type = Item::Type::UInt;
                out.uint = bits;
                return;
        }
    }
    bool Fail(size_t offset, const char* message);
    bool Take(uint64_t count, size_t start, const char* what);
    bool Number(int width, uint64_t& out, size_t start);
    bool Payload(Item& out, Value::Type type, uint64_t length, size_t start);
    bool Ext(Item& out, uint64_t length, size_t start);
    bool Container(Item& out, Value::Type type, uint64_t count, size_t depth, size_t start);

    std::span<const uint8_t> bytes_;
    const Limits& limits_;
    size_t maxDepth_;
    size_t maxElements_;  // the limit's copy, read on every item
    size_t pos_ = 0;
    size_t elements_ = 0;
    DecodeError error_;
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
