#pragma once
// Reading the economy's designer files: whole numbers may be written as floats, and numbers
// beyond a field's range are clamped to it (never undefined); enumeration members are written
// as their names or numbers. A field of the wrong kind throws, which the asset store reports
// with the file's name.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EconomyNumbers.h"
#include "platform/codec/EnumNames.h"

namespace economy {

inline int64_t Int64Field(const nlohmann::json& json, const char* key, int64_t fallback = 0) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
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
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string(key) + ": not a number");
    const double value = it->get<double>();
    constexpr double top = std::numeric_limits<float>::max();
    if (value > top) return std::numeric_limits<float>::max();
    if (value < -top) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

template <engine::NamedEnum E>
E EnumField(const nlohmann::json& json, const char* key, E fallback) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    if (it->is_string()) {
        auto member = engine::EnumFromName<E>(it->get_ref<const std::string&>());
        if (!member)
            throw std::invalid_argument(std::string(key) + ": unknown member '" + it->get<std::string>() +
                                        "'");
        return *member;
    }
    return static_cast<E>(Int32Field(json, key));
}

template <class T>
std::vector<T> ListField(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? std::vector<T>{} : it->get<std::vector<T>>();
}

}  // namespace economy
