#pragma once
// The one JSON setting through which the SDK writes and reads every JSON text it keeps or sends:
// the JSON library's defaults (members by name, no indentation), and dates as
// "yyyy-MM-dd HH:mm:sszzz". Each date is written as local time with the zone offset in force at
// that instant, so the text reads back to the same instant (to the second, which is all the
// format holds). Types come from the caller, never from the text: no type names are written or
// honoured. Stateless.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

class JsonUtil {
public:
    static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:sszzz";

    // A caller's own setting in place of the shared one.
    struct Setting {
        int indent = -1;  // -1: none
    };

    template <class T>
    static std::string ToJson(const T& object) {
        return ToJson(object, Setting{});
    }
    template <class T>
    static std::string ToJson(const T& object, const Setting& setting) {
        return nlohmann::json(object).dump(setting.indent);
    }
    // Throws nlohmann::json::exception on malformed text or a value of the wrong shape.
    template <class T>
    static T FromJson(std::string_view text) {
        return nlohmann::json::parse(text).get<T>();
    }

    // A Utc value is that instant; a Local or Unspecified one is local time in the clock's zone.
    static std::string DateToText(const engine::DateTime& date);
    // A Local value of the instant written; throws std::invalid_argument on any other text.
    static engine::DateTime DateFromText(std::string_view text);
};

namespace nlohmann {

// A nullable value: JSON null when empty.
template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& value) {
        if (value)
            j = *value;
        else
            j = nullptr;
    }
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null())
            value.reset();
        else
            value = j.get<T>();
    }
};

template <>
struct adl_serializer<engine::DateTime> {
    static void to_json(json& j, const engine::DateTime& date) { j = JsonUtil::DateToText(date); }
    static void from_json(const json& j, engine::DateTime& date) {
        date = JsonUtil::DateFromText(j.get<std::string>());
    }
};

}  // namespace nlohmann
