#pragma once
// A saved object as JSON, for people: member names from the key tables, enumeration values as
// name and number, null as null, the any-value member with its kind. The save inspector and bug
// reports use it; nothing reads it back.
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

#include "platform/codec/SaveKeys.h"

namespace engine::save {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value);

inline const char* AnyKindName(AnyValue::Kind kind) {
    static constexpr const char* kNames[] = {"null",   "bool",   "int8",     "uint8",  "int16",   "uint16",
                                             "int32",  "uint32", "int64",    "uint64", "float32", "float64",
                                             "string", "bytes",  "datetime", "array",  "map"};
    return kNames[static_cast<size_t>(kind)];
}

inline std::string HexBytes(const AnyValue::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0f];
    }
    return text;
}

inline Json AnyToJson(const AnyValue& value) {
    using Kind = AnyValue::Kind;
    Json out = Json::object();
    out["kind"] = AnyKindName(value.kind());
    switch (value.kind()) {
        case Kind::Null:
            out["value"] = nullptr;
            break;
        case Kind::Bool:
            out["value"] = *value.Get<bool>();
            break;
        case Kind::Int8:
            out["value"] = *value.Get<int8_t>();
            break;
        case Kind::UInt8:
            out["value"] = *value.Get<uint8_t>();
            break;
        case Kind::Int16:
            out["value"] = *value.Get<int16_t>();
            break;
        case Kind::UInt16:
            out["value"] = *value.Get<uint16_t>();
            break;
        case Kind::Int32:
            out["value"] = *value.Get<int32_t>();
            break;
        case Kind::UInt32:
            out["value"] = *value.Get<uint32_t>();
            break;
        case Kind::Int64:
            out["value"] = *value.Get<int64_t>();
            break;
        case Kind::UInt64:
            out["value"] = *value.Get<uint64_t>();
            break;
        case Kind::Float32:
            out["value"] = *value.Get<float>();
            break;
        case Kind::Float64:
            out["value"] = *value.Get<double>();
            break;
        case Kind::String:
            out["value"] = *value.Get<std::string>();
            break;
        case Kind::Bytes:
            out["value"] = HexBytes(*value.Get<AnyValue::Bytes>());
            break;
        case Kind::DateTime: {
            const auto& time = *value.Get<AnyValue::DateTime>();
            out["value"] = Json{{"seconds", time.seconds}, {"nanoseconds", time.nanoseconds}};
            break;
        }
        case Kind::Array: {
            Json items = Json::array();
            for (const auto& item : *value.Get<AnyValue::Array>()) items.push_back(AnyToJson(item));
            out["value"] = std::move(items);
            break;
        }
        case Kind::Map: {
            Json pairs = Json::array();
            for (const auto& [k, v] : *value.Get<AnyValue::Map>())
                pairs.push_back(Json::array({AnyToJson(k), AnyToJson(v)}));
            out["value"] = std::move(pairs);
            break;
        }
    }
    return out;
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (Saved<T>) {
        CheckOwnTable<T>();
        constexpr auto table = T::SaveKeyTable();
        Json out = Json::object();
        std::apply(
            [&](const auto&... entry) {
                auto one = [&](const auto& e) {
                    if constexpr (!std::decay_t<decltype(e)>::retired) {
                        out[std::string(e.name)] = ToJson(value.*(e.member));
                    }
                };
                (one(entry), ...);
            },
            table.entries);
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<std::underlying_type_t<T>>(value);
        if constexpr (NamedEnum<T>) {
            const auto name = EnumName(value);
            return Json{{"name", name.empty() ? Json(nullptr) : Json(std::string(name))}, {"value", number}};
        } else {
            return number;
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        return AnyToJson(value);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsPointer<T>::value) {
        if (!value) return nullptr;
        return ToJson(*value);
    } else if constexpr (detail::IsSequence<T>::value) {
        Json items = Json::array();
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::IsMap<T>::value) {
        Json pairs = Json::array();
        for (const auto& [k, v] : value) pairs.push_back(Json::array({ToJson(k), ToJson(v)}));
        return pairs;
    } else {
        static_assert(detail::kAlwaysFalse<T>, "this member type has no JSON form");
    }
}

}  // namespace engine::save
