#include "platform/codec/SaveKeys.h"

#include <algorithm>

namespace engine::save {

using msgpack::Value;

std::string ReadContext::Message(std::string_view root) const {
    std::string text(root);
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) text += *it;
    return text + ": " + message_;
}

std::string DescribeForm(const Value& value) {
    switch (value.type()) {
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
AnyValue IntegerByForm(const Value& value) {
    const uint8_t marker = value.Marker();
    const uint64_t u = value.AsUInt64();
    const int64_t s = value.AsInt64();
    switch (marker) {
        case 0xcc:
            return static_cast<uint8_t>(u);
        case 0xcd:
            return static_cast<uint16_t>(u);
        case 0xce:
            return static_cast<uint32_t>(u);
        case 0xcf:
            return static_cast<uint64_t>(u);
        case 0xd0:
            return static_cast<int8_t>(s);
        case 0xd1:
            return static_cast<int16_t>(s);
        case 0xd2:
            return static_cast<int32_t>(s);
        case 0xd3:
            return static_cast<int64_t>(s);
        default:
            break;
    }
    if (marker <= 0x7f) return static_cast<uint8_t>(u);
    return static_cast<int8_t>(s);  // negative fixint
}

}  // namespace

bool ReadAny(const Value& value, AnyValue& out, ReadContext& ctx) {
    switch (value.type()) {
        case Value::Type::Nil:
            out = AnyValue();
            return true;
        case Value::Type::Bool:
            out = value.AsBool();
            return true;
        case Value::Type::Int:
        case Value::Type::UInt:
            out = IntegerByForm(value);
            return true;
        case Value::Type::Float32:
            out = value.AsFloat();
            return true;
        case Value::Type::Float64:
            out = value.AsDouble();
            return true;
        case Value::Type::String:
            out = value.AsString();
            return true;
        case Value::Type::Binary:
            out = value.AsBinary();
            return true;
        case Value::Type::Ext: {
            const auto stamp = value.GetTimestamp();
            if (!stamp && value.ExtType() == msgpack::kTimestampExtType) {
                return ctx.Fail(value, "malformed timestamp");
            }
            if (!stamp) {
                return ctx.Fail(value,
                                "extension type " + std::to_string(value.ExtType()) + " is not a timestamp");
            }
            out = AnyValue::DateTime{stamp->seconds, stamp->nanoseconds};
            return true;
        }
        case Value::Type::Array: {
            AnyValue::Array items(value.AsArray().size());
            for (size_t i = 0; i < items.size(); ++i) {
                if (!ReadAny(value.AsArray()[i], items[i], ctx)) {
                    ctx.Prefix("[" + std::to_string(i) + "]");
                    return false;
                }
            }
            out = std::move(items);
            return true;
        }
        case Value::Type::Map: {
            AnyValue::Map pairs(value.AsMap().size());
            for (size_t i = 0; i < pairs.size(); ++i) {
                const auto& [k, v] = value.AsMap()[i];
                if (!ReadAny(k, pairs[i].first, ctx) || !ReadAny(v, pairs[i].second, ctx)) {
                    ctx.Prefix("{" + std::to_string(i) + "}");
                    return false;
                }
            }
            out = std::move(pairs);
            return true;
        }
    }
    return ctx.Fail(value, "unknown form");
}

}  // namespace engine::save
