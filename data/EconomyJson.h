#pragma once
// Reading the designer files: whole numbers may be written as floats, and numbers beyond a
// field's range are clamped to it (never undefined); enumeration members are written as their
// names or numbers. A field of the wrong kind, or a record that is not an object, throws, which
// the asset store reports with the file's name; so a damaged file is named, never read as empty.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EconomyNumbers.h"
#include "platform/codec/EnumNames.h"

namespace economy {

// "a number", "a list", ... for messages.
inline std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::string:
            return "a text";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::null:
            return "nothing";
        default:
            return "a number";
    }
}

// The value under `key` of a record, or none when the key is missing or null. A record that is
// not an object throws: find() on a list or a number would quietly find nothing.
inline const nlohmann::json* Find(const nlohmann::json& json, const char* key) {
    if (json.is_null()) return nullptr;
    if (!json.is_object())
        throw std::invalid_argument(std::string("expected an object holding '") + key + "', found " +
                                    KindOf(json));
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

// The list under `key`, empty when the key is missing or null; any other kind throws.
inline const nlohmann::json& ArrayField(const nlohmann::json& json, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* found = Find(json, key);
    if (!found) return empty;
    if (!found->is_array())
        throw std::invalid_argument(std::string(key) + ": expected a list, found " + KindOf(*found));
    return *found;
}

// The object under `key`, or none when the key is missing or null; any other kind throws.
inline const nlohmann::json* ObjectField(const nlohmann::json& json, const char* key) {
    const nlohmann::json* found = Find(json, key);
    if (found && !found->is_object())
        throw std::invalid_argument(std::string(key) + ": expected an object, found " + KindOf(*found));
    return found;
}

inline int64_t Int64Field(const nlohmann::json& json, const char* key, int64_t fallback = 0) {
    const nlohmann::json* it = Find(json, key);
    if (!it) return fallback;
    if (it->is_number_unsigned()) {
        const auto value = it->get<uint64_t>();
        return value > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(value);
    }
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number()) return TruncToInt64(it->get<double>());
    throw std::invalid_argument(std::string(key) + ": not a number");
}

inline int32_t Int32Field(const nlohmann::json& json, const char* key, int32_t fallback = 0) {
    return ClampToInt32(Int64Field(json, key, fallback));
}

// Narrowed to float; a value beyond float's range stays finite at float's largest.
inline float FloatField(const nlohmann::json& json, const char* key, float fallback = 0) {
    const nlohmann::json* it = Find(json, key);
    if (!it) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string(key) + ": not a number");
    const double value = it->get<double>();
    constexpr double top = std::numeric_limits<float>::max();
    if (value > top) return std::numeric_limits<float>::max();
    if (value < -top) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

template <engine::NamedEnum E>
E EnumField(const nlohmann::json& json, const char* key, E fallback) {
    const nlohmann::json* it = Find(json, key);
    if (!it) return fallback;
    if (it->is_string()) {
        auto member = engine::EnumFromName<E>(it->get_ref<const std::string&>());
        if (!member)
            throw std::invalid_argument(std::string(key) + ": unknown member '" + it->get<std::string>() +
                                        "'");
        return *member;
    }
    return static_cast<E>(Int32Field(json, key));
}

// A list of records or of plain values; an entry of the wrong kind throws.
template <class T>
std::vector<T> ListField(const nlohmann::json& json, const char* key) {
    std::vector<T> out;
    const nlohmann::json& list = ArrayField(json, key);
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>)
            if (!list[i].is_object())
                throw std::invalid_argument(std::string(key) + "[" + std::to_string(i) +
                                            "]: expected an object, found " + KindOf(list[i]));
        out.push_back(list[i].get<T>());
    }
    return out;
}

}  // namespace economy
