#include "platform/codec/SaveKeys.h"

#include <algorithm>

namespace engine::save {

std::string ReadContext::Message(std::string_view root) const {
    std::string text(root);
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) text += *it;
    return text + ": " + message_;
}

bool ReadContext::OutOfRange(size_t offset) {
    return FailAt(offset, "integer out of range for its member");
}

std::string DescribeForm(const Item& item) {
    using Value = msgpack::Value;
    switch (item.type) {
        case Value::Type::Nil:
            return "nil";
        case Value::Type::Bool:
            return "a bool";
        case Value::Type::Int:
        case Value::Type::UInt:
            return "an integer";
        case Value::Type::Float32:
        case Value::Type::Float64:
            return "a float";
        case Value::Type::String:
            return "a string";
        case Value::Type::Binary:
            return "binary data";
        case Value::Type::Array:
            return "an array";
        case Value::Type::Map:
            return "a map";
        case Value::Type::Ext:
            return "an extension value";
    }
    return "an unknown form";
}

// Fixed widths whatever the value, so that the kind survives the round trip.
void WriteAny(SaveWriter& w, const AnyValue& value) {
    auto& out = w.Out();
    using Kind = AnyValue::Kind;
    switch (value.kind()) {
        case Kind::Null:
            return out.Nil();
        case Kind::Bool:
            return out.Bool(*value.Get<bool>());
        case Kind::Int8:
            return out.Int8Fixed(*value.Get<int8_t>());
        case Kind::UInt8:
            return out.UInt8Fixed(*value.Get<uint8_t>());
        case Kind::Int16:
            return out.Int16Fixed(*value.Get<int16_t>());
        case Kind::UInt16:
            return out.UInt16Fixed(*value.Get<uint16_t>());
        case Kind::Int32:
            return out.Int32Fixed(*value.Get<int32_t>());
        case Kind::UInt32:
            return out.UInt32Fixed(*value.Get<uint32_t>());
        case Kind::Int64:
            return out.Int64Fixed(*value.Get<int64_t>());
        case Kind::UInt64:
            return out.UInt64Fixed(*value.Get<uint64_t>());
        case Kind::Float32:
            return out.Float32(*value.Get<float>());
        case Kind::Float64:
            return out.Float64(*value.Get<double>());
        case Kind::String:
            return out.String(*value.Get<std::string>());
        case Kind::Bytes:
            return out.Binary(*value.Get<AnyValue::Bytes>());
        case Kind::DateTime: {
            const auto& time = *value.Get<AnyValue::DateTime>();
            // Such a stamp would be written but refused on reading, losing the whole file.
            if (time.nanoseconds >= 1000000000u) {
                w.Fail("a date and time with 1e9 or more nanoseconds");
                return out.Nil();
            }
            return out.Timestamp(time.seconds, time.nanoseconds);
        }
        case Kind::Array: {
            const auto& items = *value.Get<AnyValue::Array>();
            out.ArrayHeader(static_cast<uint32_t>(items.size()));
            for (const auto& item : items) WriteAny(w, item);
            return;
        }
        case Kind::Map: {
            const auto& pairs = *value.Get<AnyValue::Map>();
            out.MapHeader(static_cast<uint32_t>(pairs.size()));
            for (const auto& [k, v] : pairs) {
                WriteAny(w, k);
                WriteAny(w, v);
            }
            return;
        }
    }
}

namespace {

// Integers come back as the kind their form names; small forms read as 8-bit kinds.
void SetIntegerByForm(const Item& item, AnyValue& out) {
    const uint64_t u = item.uint;
    const int64_t s = item.sint;
    switch (item.marker) {
        case 0xcc:
            out.Emplace<uint8_t>(static_cast<uint8_t>(u));
            return;
        case 0xcd:
            out.Emplace<uint16_t>(static_cast<uint16_t>(u));
            return;
        case 0xce:
            out.Emplace<uint32_t>(static_cast<uint32_t>(u));
            return;
        case 0xcf:
            out.Emplace<uint64_t>(u);
            return;
        case 0xd0:
            out.Emplace<int8_t>(static_cast<int8_t>(s));
            return;
        case 0xd1:
            out.Emplace<int16_t>(static_cast<int16_t>(s));
            return;
        case 0xd2:
            out.Emplace<int32_t>(static_cast<int32_t>(s));
            return;
        case 0xd3:
            out.Emplace<int64_t>(s);
            return;
        default:
            break;
    }
    if (item.marker <= 0x7f) {
        out.Emplace<uint8_t>(static_cast<uint8_t>(u));
    } else {
        out.Emplace<int8_t>(static_cast<int8_t>(s));  // negative fixint
    }
}

bool ReadAnyNext(Cursor& in, AnyValue& out, ReadContext& ctx, size_t depth) {
    Item item;
    if (!in.Next(item, depth)) return ctx.Broken(in);
    return ReadAny(in, item, out, ctx, depth);
}

}  // namespace

bool ReadAny(Cursor& in, const Item& item, AnyValue& out, ReadContext& ctx, size_t depth) {
    using Type = Item::Type;
    switch (item.type) {
        case Type::Nil:
            out.Emplace<std::monostate>();
            return true;
        case Type::Bool:
            out.Emplace<bool>(item.boolean);
            return true;
        case Type::Int:
        case Type::UInt:
            SetIntegerByForm(item, out);
            return true;
        case Type::Float32:
            out.Emplace<float>(static_cast<float>(item.real));
            return true;
        case Type::Float64:
            out.Emplace<double>(item.real);
            return true;
        case Type::String:
            out.Emplace<std::string>(item.Text());
            return true;
        case Type::Binary:
            out.Emplace<AnyValue::Bytes>(item.data, item.data + item.count);
            return true;
        case Type::Ext: {
            const auto stamp = item.extType == msgpack::kTimestampExtType
                                   ? msgpack::ParseTimestamp(item.Payload())
                                   : std::nullopt;
            if (!stamp && item.extType == msgpack::kTimestampExtType)
                return ctx.Fail(item, "malformed timestamp");
            if (!stamp) {
                return ctx.Fail(item,
                                "extension type " + std::to_string(item.extType) + " is not a timestamp");
            }
            out.Emplace<AnyValue::DateTime>(AnyValue::DateTime{stamp->seconds, stamp->nanoseconds});
            return true;
        }
        case Type::Array: {
            AnyValue::Array items(static_cast<size_t>(item.count));
            for (size_t i = 0; i < items.size(); ++i) {
                if (!ReadAnyNext(in, items[i], ctx, depth + 1)) {
                    ctx.Prefix("[" + std::to_string(i) + "]");
                    return false;
                }
            }
            out = std::move(items);
            return true;
        }
        case Type::Map: {
            AnyValue::Map pairs(static_cast<size_t>(item.count));
            for (size_t i = 0; i < pairs.size(); ++i) {
                if (!ReadAnyNext(in, pairs[i].first, ctx, depth + 1) ||
                    !ReadAnyNext(in, pairs[i].second, ctx, depth + 1)) {
                    ctx.Prefix("{" + std::to_string(i) + "}");
                    return false;
                }
            }
            out = std::move(pairs);
            return true;
        }
    }
    return ctx.Fail(item, "unknown form");
}

}  // namespace engine::save
