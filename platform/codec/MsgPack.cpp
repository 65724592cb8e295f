/*
 * Writes and reads MessagePack bytes. Writer appends items to a buffer that may be larger than its
 * contents, with used_ marking the end of the real output. On the way in, Cursor checks and yields
 * one item at a time, Reader recurses over those items to build a Value tree, and DecodeOne turns
 * the cursor's stored error into an empty optional. Encode walks such a tree back into a Writer,
 * using each integer's marker byte to keep its width. The nesting limit works only if nested items
 * are read with depth + 1.
 */
#include "platform/codec/MsgPack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace engine::msgpack {

// ---------------------------------------------------------------------------------------------
// Writer

// Grown ahead in doublings and written through a pointer: a save is a hundred thousand small
// items, and a vector's insert for each cost more than the walk over the classes.
void Writer::Grow(size_t count) {
    // This is resize and not reserve because Room measures free space by size(). An empty writer's
    // first byte makes 1024 bytes and the 1025th doubles that to 2048; a large item gets exactly
    // used_ + count when doubling falls short.
    bytes_.resize(std::max({used_ + count, bytes_.size() * 2, size_t{1024}}));
}

void Writer::Reserve(size_t bytes) {
    if (bytes > bytes_.size()) bytes_.resize(bytes);
}

void Writer::BigEndian(uint64_t value, int width) {
    uint8_t* at = Room(static_cast<size_t>(width));
    // Fills from the last byte back: 0x1234 at width 2 puts 0x34 in at[1], then 0x12 in at[0].
    // Bytes above the width are dropped, so callers choose the width from the value first.
    for (int i = width - 1; i >= 0; --i, value >>= 8) at[i] = static_cast<uint8_t>(value);
}

// Called before any byte of an item goes out, so a refused item leaves no header without its
// payload. The refusal shows only through failed_, as the writing methods return nothing.
bool Writer::Fits32(size_t length) {
    if (length <= std::numeric_limits<uint32_t>::max()) return true;
    failed_ = true;
    return false;
}

// A form8 of 0 means the family has no one-byte length, as with arrays and maps: 20 array elements
// give dc 00 14, while a 40-byte string gives d9 28.
void Writer::LengthHeader(size_t length, uint8_t fixBase, size_t fixMax, uint8_t form8, uint8_t form16,
                          uint8_t form32) {
    if (length <= fixMax) {
        Byte(static_cast<uint8_t>(fixBase + length));
    } else if (form8 != 0 && length <= 0xff) {
        Marked(form8, length, 1);
    } else if (length <= 0xffff) {
        Marked(form16, length, 2);
    } else {
        Marked(form32, length, 4);
    }
}

void Writer::LongString(std::string_view text) {
    if (!Fits32(text.size())) return;
    LengthHeader(text.size(), 0xa0, 31, 0xd9, 0xda, 0xdb);
    std::memcpy(Room(text.size()), text.data(), text.size());
}

void Writer::Binary(std::span<const uint8_t> bytes) {
    if (!Fits32(bytes.size())) return;
    if (bytes.size() <= 0xff) {
        Byte(0xc4);
        BigEndian(bytes.size(), 1);
    } else if (bytes.size() <= 0xffff) {
        Byte(0xc5);
        BigEndian(bytes.size(), 2);
    } else {
        Byte(0xc6);
        BigEndian(bytes.size(), 4);
    }
    Raw(bytes);
}

void Writer::Raw(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
}

void Writer::Ext(int8_t type, std::span<const uint8_t> data) {
    if (!Fits32(data.size())) return;
    // Five sizes have markers that imply the length; the rest, 0 included, state it. One byte of
    // type 5 gives d4 05 and the byte, three bytes give c7 03 05 and the bytes.
    switch (data.size()) {
        case 1:
            Byte(0xd4);
            break;
        case 2:
            Byte(0xd5);
            break;
        case 4:
            Byte(0xd6);
            break;
        case 8:
            Byte(0xd7);
            break;
        case 16:
            Byte(0xd8);
            break;
        default:
            if (data.size() <= 0xff) {
                Byte(0xc7);
                BigEndian(data.size(), 1);
            } else if (data.size() <= 0xffff) {
                Byte(0xc8);
                BigEndian(data.size(), 2);
            } else {
                Byte(0xc9);
                BigEndian(data.size(), 4);
            }
    }
    Byte(static_cast<uint8_t>(type));
    Raw(data);
}

void Writer::Timestamp(int64_t seconds, uint32_t nanoseconds) {
    std::vector<uint8_t> data;
    auto put = [&data](uint64_t v, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            data.push_back(static_cast<uint8_t>(v >> shift));
    };
    const auto useconds = static_cast<uint64_t>(seconds);
    // Non-negative seconds below 2^34 can share eight bytes with the nanoseconds, which must stay
    // under 2^30 to fit above them. Negative or larger seconds take the 12-byte form.
    if (seconds >= 0 && (useconds >> 34) == 0) {
        const uint64_t packed = (static_cast<uint64_t>(nanoseconds) << 34) | useconds;
        // The upper half is zero just when nanoseconds are 0 and seconds are below 2^32. Second 1
        // alone packs into 00 00 00 01; with 1 nanosecond it needs 00 00 00 04 00 00 00 01.
        if ((packed & 0xffffffff00000000ull) == 0) {
            put(packed, 4);
        } else {
            put(packed, 8);
        }
    } else {
        put(nanoseconds, 4);
        put(useconds, 8);
    }
    Ext(kTimestampExtType, data);
}

// Though const, this resizes the buffer, so two threads must not call it on one writer at once.
// The reference is good only until the next write, which resizes the vector again.
const std::vector<uint8_t>& Writer::Bytes() const {
    bytes_.resize(used_);
    return bytes_;
}

std::vector<uint8_t> Writer::Take() {
    bytes_.resize(used_);
    std::vector<uint8_t> out = std::move(bytes_);
    bytes_.clear();
    // Has to be reset along with the emptied vector: Room subtracts used_ from size(), and a stale
    // value would make that wrap and skip Grow.
    used_ = 0;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Value

namespace {
// The accessors return references, so a type mismatch needs an object that outlives the call;
// these shared constants serve for that.
const std::string kEmptyString;
const std::vector<uint8_t> kEmptyBytes;
const std::vector<Value> kEmptyArray;
const std::vector<Value::Pair> kEmptyMap;
}  // namespace

const std::string& Value::AsString() const {
    return type() == Type::String ? string_ : kEmptyString;
}

const std::vector<uint8_t>& Value::AsBinary() const {
    return (type() == Type::Binary || type() == Type::Ext) ? binary_ : kEmptyBytes;
}

const std::vector<Value>& Value::AsArray() const {
    return type() == Type::Array ? array_ : kEmptyArray;
}

const std::vector<Value::Pair>& Value::AsMap() const {
    return type() == Type::Map ? map_ : kEmptyMap;
}

std::optional<bool> Value::GetBool() const {
    if (type() != Type::Bool) return std::nullopt;
    return head_.boolean;
}

std::optional<TimestampValue> ParseTimestamp(std::span<const uint8_t> payload) {
    auto read = [payload](size_t from, int width) {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | payload[from + i];
        return v;
    };
    TimestampValue ts;
    // The length alone picks the layout: 4 bytes are seconds, 8 pack 30 bits of nanoseconds above
    // 34 of seconds, and 12 hold nanoseconds and then signed 64-bit seconds.
    switch (payload.size()) {
        case 4:
            ts.seconds = static_cast<int64_t>(read(0, 4));
            break;
        case 8: {
            const uint64_t packed = read(0, 8);
            ts.nanoseconds = static_cast<uint32_t>(packed >> 34);
            ts.seconds = static_cast<int64_t>(packed & ((1ull << 34) - 1));
            break;
        }
        case 12:
            ts.nanoseconds = static_cast<uint32_t>(read(0, 4));
            ts.seconds = static_cast<int64_t>(read(4, 8));
            break;
        default:
            return std::nullopt;
    }
    // Thirty bits reach 1073741823, and the 12-byte form's field goes higher still, so a full
    // second or more of nanoseconds can arrive here and is refused.
    if (ts.nanoseconds >= 1000000000u) return std::nullopt;
    return ts;
}

std::optional<TimestampValue> Value::GetTimestamp() const {
    if (type() != Type::Ext || head_.extType != kTimestampExtType) return std::nullopt;
    return ParseTimestamp(binary_);
}

// Scans the pairs in order, so the cost grows with the map; keys that are not strings are passed
// over. The pointer leads into map_ and lasts only while this value is alive and unchanged.
const Value* Value::Find(std::string_view key) const {
    if (type() != Type::Map) return nullptr;
    for (const auto& [k, v] : map_) {
        if (k.type() == Type::String && k.string_ == key) return &v;
    }
    return nullptr;
}

namespace {
// Small values are their own marker, as on the wire: 5 gives 0x05 and 300 gives 0xcd. The
// thresholds have to match Writer::UInt, since Encode writes the width that the marker names.
uint8_t SmallestUIntMarker(uint64_t v) {
    if (v <= 0x7f) return static_cast<uint8_t>(v);
    if (v <= 0xff) return 0xcc;
    if (v <= 0xffff) return 0xcd;
    if (v <= 0xffffffffu) return 0xce;
    return 0xcf;
}
uint8_t SmallestIntMarker(int64_t v) {
    if (v >= 0) return SmallestUIntMarker(static_cast<uint64_t>(v));
    // From -32 to -1 the marker is the two's complement byte: -1 gives 0xff and -32 gives 0xe0.
    // -33 is the first to need 0xd0.
    if (v >= -32) return static_cast<uint8_t>(v);
    if (v >= std::numeric_limits<int8_t>::min()) return 0xd0;
    if (v >= std::numeric_limits<int16_t>::min()) return 0xd1;
    if (v >= std::numeric_limits<int32_t>::min()) return 0xd2;
    return 0xd3;
}
}  // namespace

Value Value::MakeNil() {
    return Value();
}

Value Value::MakeBool(bool v) {
    Value out;
    out.head_.type = Type::Bool;
    out.head_.marker = v ? 0xc3 : 0xc2;
    out.head_.boolean = v;
    return out;
}

Value Value::MakeInt(int64_t v) {
    // Non-negative numbers become UInt, the kind a decoded positive fixint has, so MakeInt(5) and
    // a decoded 05 agree in type and marker.
    if (v >= 0) return MakeUInt(static_cast<uint64_t>(v));
    Value out;
    out.head_.type = Type::Int;
    out.head_.marker = SmallestIntMarker(v);
    out.head_.sint = v;
    return out;
}

Value Value::MakeUInt(uint64_t v) {
    Value out;
    out.head_.type = Type::UInt;
    out.head_.marker = SmallestUIntMarker(v);
    out.head_.uint = v;
    return out;
}

Value Value::MakeFloat32(float v) {
    Value out;
    out.head_.type = Type::Float32;
    out.head_.marker = 0xca;
    out.head_.real = v;
    return out;
}

Value Value::MakeFloat64(double v) {
    Value out;
    out.head_.type = Type::Float64;
    out.head_.marker = 0xcb;
    out.head_.real = v;
    return out;
}

Value Value::MakeString(std::string v) {
    Value out;
    out.head_.type = Type::String;
    // Stands for the string family only: Encode picks the header from the length and does not use
    // this marker, nor those set for binary, arrays, maps and extensions below.
    out.head_.marker = 0xa0;
    out.string_ = std::move(v);
    return out;
}

Value Value::MakeBinary(std::vector<uint8_t> v) {
    Value out;
    out.head_.type = Type::Binary;
    out.head_.marker = 0xc4;
    out.binary_ = std::move(v);
    return out;
}

Value Value::MakeArray(std::vector<Value> v) {
    Value out;
    out.head_.type = Type::Array;
    out.head_.marker = 0x90;
    out.array_ = std::move(v);
    return out;
}

Value Value::MakeMap(std::vector<Pair> v) {
    Value out;
    out.head_.type = Type::Map;
    out.head_.marker = 0x80;
    out.map_ = std::move(v);
    return out;
}

Value Value::MakeExt(int8_t type, std::vector<uint8_t> data) {
    Value out;
    out.head_.type = Type::Ext;
    out.head_.marker = 0xc7;
    out.head_.extType = type;
    out.binary_ = std::move(data);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reader

// Recursion is bounded by the depth limit; this ceiling keeps a caller's very large limit from
// turning hostile nesting into a stack overflow.
constexpr size_t kHardMaxDepth = 2048;

// limits_ is a reference, so the Limits object must outlive the cursor, while the two copied
// limits are fixed here. With a maxDepth of 5000 the cursor still stops at 2048.
Cursor::Cursor(std::span<const uint8_t> bytes, const Limits& limits)
    : bytes_(bytes),
      limits_(limits),
      maxDepth_(std::min(limits.maxDepth, kHardMaxDepth)),
      maxElements_(limits.maxElements) {}

bool Cursor::Fail(size_t offset, const char* message) {
    error_.offset = offset;
    error_.message = message;
    return false;
}

bool Cursor::Take(uint64_t count, size_t start, const char* what) {
    // Compared with what is left and not by adding to pos_, since a 64-bit count from the input
    // could make the sum wrap. pos_ never passes the end, so the subtraction cannot wrap.
    if (count > bytes_.size() - pos_) return Fail(start, what);
    pos_ += static_cast<size_t>(count);
    return true;
}

// Reads width big-endian bytes; 01 2c at width 2 gives 300. start is the item's first byte, so a
// cut-off number is reported where its item began, and out is untouched on failure.
bool Cursor::Number(int width, uint64_t& out, size_t start) {
    const size_t from = pos_;
    if (!Take(static_cast<uint64_t>(width), start, "input ends inside a value")) return false;
    out = 0;
    for (int i = 0; i < width; ++i) out = (out << 8) | bytes_[from + i];
    return true;
}

// Payload lengths are checked against the input and the limits before anyone allocates.
bool Cursor::Payload(Item& out, Value::Type type, uint64_t length, size_t start) {
    if (length > limits_.maxStringBytes) return Fail(start, "length over the limit");
    const size_t from = pos_;
    if (!Take(length, start, "declared length beyond the input")) return false;
    out.type = type;
    out.count = length;
    out.data = bytes_.data() + from;
    return true;
}

bool Cursor::Ext(Item& out, uint64_t length, size_t start) {
    uint64_t type = 0;
    if (!Number(1, type, start)) return false;
    out.extType = static_cast<int8_t>(type);
    return Payload(out, Value::Type::Ext, length, start);
}

// Every element takes at least one byte, so a count above the remaining input is a lie.
bool Cursor::Container(Item& out, Value::Type type, uint64_t count, size_t depth, size_t start) {
    // A pair takes at least two bytes, so with 10 bytes left a map may declare 5 pairs and an
    // array 10 elements.
    const uint64_t bytesPerItem = type == Value::Type::Map ? 2 : 1;
    // The outermost value is at depth 0, so a limit of 64 admits containers at depths 0 to 63, and
    // a limit of 0 refuses even an empty array.
    if (depth + 1 > maxDepth_) return Fail(start, "nesting deeper than the limit");
    if (count > (bytes_.size() - pos_) / bytesPerItem) return Fail(start, "declared count beyond the input");
    // Refused at the header, before Reader sizes a vector by count; the min keeps the subtraction
    // from wrapping.
    if (count > limits_.maxElements - std::min(elements_, limits_.maxElements)) {
        return Fail(start, "too many elements");
    }
    out.type = type;
    out.count = count;
    return true;
}

bool Cursor::NextInFull(Item& out, size_t depth) {
    // Next counts only the items it reads itself, so an item is counted once, either there or
    // here.
    if (++elements_ > limits_.maxElements) return Fail(pos_, "too many elements");
    const size_t start = pos_;
    if (!Take(1, start, "input ends before a value")) return false;
    const uint8_t marker = bytes_[start];
    out.offset = start;
    out.marker = marker;

    using Type = Value::Type;
    auto unsignedValue = [&out](uint64_t v) {
        out.type = Type::UInt;
        out.uint = v;
        return true;
    };
    auto signedValue = [&out](int64_t v) {
        out.type = Type::Int;
        out.sint = v;
        return true;
    };
    if (marker <= 0x7f) return unsignedValue(marker);
    // Read as a signed byte, 0xe0 is -32 and 0xff is -1. The three tests that follow take their
    // length or count from the marker's low bits: 0xa5 is a string of five bytes.
    if (marker >= 0xe0) return signedValue(static_cast<int8_t>(marker));
    if (marker >= 0xa0 && marker <= 0xbf) return Payload(out, Type::String, marker & 0x1f, start);
    if (marker >= 0x90 && marker <= 0x9f) return Container(out, Type::Array, marker & 0x0f, depth, start);
    if (marker >= 0x80 && marker <= 0x8f) return Container(out, Type::Map, marker & 0x0f, depth, start);

    uint64_t n = 0;
    switch (marker) {
        case 0xc0:
            out.type = Type::Nil;
            return true;
        case 0xc2:
        case 0xc3:
            out.type = Type::Bool;
            out.boolean = marker == 0xc3;
            return true;
        case 0xcc:
            return Number(1, n, start) && unsignedValue(n);
        case 0xcd:
            return Number(2, n, start) && unsignedValue(n);
        case 0xce:
            return Number(4, n, start) && unsignedValue(n);
        case 0xcf:
            return Number(8, n, start) && unsignedValue(n);
        case 0xd0:
            // The cast to the narrow type is what extends the sign: d0 80 gives n = 128, which as
            // int8_t is -128. Casting straight to int64_t would leave 128.
            return Number(1, n, start) && signedValue(static_cast<int8_t>(n));
        case 0xd1:
            return Number(2, n, start) && signedValue(static_cast<int16_t>(n));
        case 0xd2:
            return Number(4, n, start) && signedValue(static_cast<int32_t>(n));
        case 0xd3:
            return Number(8, n, start) && signedValue(static_cast<int64_t>(n));
        case 0xca:
            if (!Number(4, n, start)) return false;
            out.type = Type::Float32;
            out.real = std::bit_cast<float>(static_cast<uint32_t>(n));
            return true;
        case 0xcb:
            if (!Number(8, n, start)) return false;
            out.type = Type::Float64;
            out.real = std::bit_cast<double>(n);
            return true;
        case 0xd9:
            return Number(1, n, start) && Payload(out, Type::String, n, start);
        case 0xda:
            return Number(2, n, start) && Payload(out, Type::String, n, start);
        case 0xdb:
            return Number(4, n, start) && Payload(out, Type::String, n, start);
        case 0xc4:
            return Number(1, n, start) && Payload(out, Type::Binary, n, start);
        case 0xc5:
            return Number(2, n, start) && Payload(out, Type::Binary, n, start);
        case 0xc6:
            return Number(4, n, start) && Payload(out, Type::Binary, n, start);
        case 0xdc:
            return Number(2, n, start) && Container(out, Type::Array, n, depth, start);
        case 0xdd:
            return Number(4, n, start) && Container(out, Type::Array, n, depth, start);
        case 0xde:
            return Number(2, n, start) && Container(out, Type::Map, n, depth, start);
        case 0xdf:
            return Number(4, n, start) && Container(out, Type::Map, n, depth, start);
        case 0xd4:
            return Ext(out, 1, start);
        case 0xd5:
            return Ext(out, 2, start);
        case 0xd6:
            return Ext(out, 4, start);
        case 0xd7:
            return Ext(out, 8, start);
        case 0xd8:
            return Ext(out, 16, start);
        case 0xc7:
            return Number(1, n, start) && Ext(out, n, start);
        case 0xc8:
            return Number(2, n, start) && Ext(out, n, start);
        case 0xc9:
            return Number(4, n, start) && Ext(out, n, start);
        default:
            return Fail(start, "reserved byte 0xc1");
    }
}

bool Cursor::Skip(size_t depth) {
    Item item;
    if (!Next(item, depth)) return false;
    if (item.type != Value::Type::Array && item.type != Value::Type::Map) return true;
    // Container has capped the pairs at half the bytes left, so doubling cannot overflow. For the
    // map 81 01 02 two items are skipped after the header.
    const uint64_t items = item.type == Value::Type::Map ? item.count * 2 : item.count;
    for (uint64_t i = 0; i < items; ++i) {
        // The depth check in Next is what bounds this recursion.
        if (!Skip(depth + 1)) return false;
    }
    return true;
}

// The value tree, built item by item off the cursor.
class Reader {
public:
    // Value names this class as a friend, which lets Read fill its private members; moving Reader
    // into an unnamed namespace would break that link.
    Reader(std::span<const uint8_t> bytes, const Limits& limits) : cursor_(bytes, limits) {}

    bool Read(Value& out, size_t depth) {
        Item item;
        if (!cursor_.Next(item, depth)) return false;
        // Slices the Item down to its Scalar part, dropping the pointer into the input; payloads
        // are copied below, so the finished tree does not depend on the input's bytes.
        out.head_ = item;
        switch (item.type) {
            case Value::Type::Nil:
            case Value::Type::Bool:
            case Value::Type::Int:
            case Value::Type::UInt:
            case Value::Type::Float32:
            case Value::Type::Float64:
                return true;
            case Value::Type::String:
                out.string_.assign(item.Text());
                return true;
            case Value::Type::Ext:
            case Value::Type::Binary:
                out.binary_.assign(item.data, item.data + item.count);
                return true;
            case Value::Type::Array:
                // Sized once, from a count already checked against the input and the limits, and
                // not resized during the loop, so element references hold through the recursive
                // reads.
                out.array_.resize(static_cast<size_t>(item.count));
                for (auto& element : out.array_) {
                    if (!Read(element, depth + 1)) return false;
                }
                return true;
            case Value::Type::Map:
                out.map_.resize(static_cast<size_t>(item.count));
                for (auto& [key, value] : out.map_) {
                    // Key before value, as on the wire. A failure leaves out partly filled, and
                    // DecodeOne drops it.
                    if (!Read(key, depth + 1) || !Read(value, depth + 1)) return false;
                }
                return true;
        }
        return true;
    }

    size_t Position() const { return cursor_.Position(); }
    const DecodeError& Error() const { return cursor_.Error(); }

private:
    Cursor cursor_;
};

std::optional<Value> DecodeOne(std::span<const uint8_t> bytes, size_t* used, DecodeError* error,
                               const Limits& limits) {
    auto fail = [error](size_t offset, std::string message) -> std::optional<Value> {
        if (error) *error = DecodeError{offset, std::move(message)};
        return std::nullopt;
    };
    // Set first, so a caller stepping through a sequence sees 0 after a failure. For input 01 02
    // the first call reports 1, the offset to continue from.
    if (used) *used = 0;
    if (bytes.size() > limits.maxTotalBytes) return fail(0, "input larger than the limit");
    Reader reader(bytes, limits);
    Value value;
    if (!reader.Read(value, 0)) return fail(reader.Error().offset, reader.Error().message);
    if (used) *used = reader.Position();
    return value;
}

std::optional<Value> Decode(std::span<const uint8_t> bytes, DecodeError* error, const Limits& limits) {
    return DecodeOne(bytes, nullptr, error, limits);
}

// ---------------------------------------------------------------------------------------------
// Encode

void Encode(const Value& value, Writer& writer) {
    using Type = Value::Type;
    // Only the integer cases use the marker. A 5 read as cc 05 goes back as cc 05; read as 05 it
    // reaches the default, where Writer::UInt writes 05 again.
    const uint8_t m = value.Marker();
    switch (value.type()) {
        case Type::Nil:
            return writer.Nil();
        case Type::Bool:
            return writer.Bool(value.AsBool());
        case Type::UInt: {
            const uint64_t v = value.AsUInt64();
            switch (m) {
                case 0xcc:
                    return writer.UInt8Fixed(static_cast<uint8_t>(v));
                case 0xcd:
                    return writer.UInt16Fixed(static_cast<uint16_t>(v));
                case 0xce:
                    return writer.UInt32Fixed(static_cast<uint32_t>(v));
                case 0xcf:
                    return writer.UInt64Fixed(v);
                default:
                    return writer.UInt(v);
            }
        }
        case Type::Int: {
            const int64_t v = *value.GetInt64();
            switch (m) {
                case 0xd0:
                    return writer.Int8Fixed(static_cast<int8_t>(v));
                case 0xd1:
                    return writer.Int16Fixed(static_cast<int16_t>(v));
                case 0xd2:
                    return writer.Int32Fixed(static_cast<int32_t>(v));
                case 0xd3:
                    return writer.Int64Fixed(v);
                default:
                    return writer.Int(v);
            }
        }
        case Type::Float32:
            return writer.Float32(value.AsFloat());
        case Type::Float64:
            return writer.Float64(value.AsDouble());
        case Type::String:
            return writer.String(value.AsString());
        case Type::Binary:
            return writer.Binary(value.AsBinary());
        case Type::Ext:
            return writer.Ext(value.ExtType(), value.AsBinary());
        case Type::Array:
            writer.ArrayHeader(static_cast<uint32_t>(value.AsArray().size()));
            for (const auto& item : value.AsArray()) Encode(item, writer);
            return;
        case Type::Map:
            writer.MapHeader(static_cast<uint32_t>(value.AsMap().size()));
            // Pairs go out in stored order, duplicate keys included, so a decoded map keeps the
            // order it was read in.
            for (const auto& [k, v] : value.AsMap()) {
                Encode(k, writer);
                Encode(v, writer);
            }
            return;
    }
}

}  // namespace engine::msgpack
