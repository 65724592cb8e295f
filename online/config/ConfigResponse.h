#pragma once
// The A/B gateway's answer, cached in the data pool as received: the running test, the keys that
// belong to it, campaign flags and every configuration value. Members missing from an answer read
// as empty and stay so in the cache. Reading is strict: a member of the wrong type fails the
// whole answer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct ConfigResponse {
    std::optional<std::string> runningAbTesting;
    std::vector<std::string> abTestingFields;
    nlohmann::ordered_json campaignMeta = nlohmann::ordered_json::object();  // text -> bool
    nlohmann::ordered_json configs = nlohmann::ordered_json::object();       // text -> any

    // The running test's values, in the order of abTestingFields.
    nlohmann::ordered_json TestingConfigs() const;
    // Every other value, in the answer's order.
    nlohmann::ordered_json NonTestConfigs() const;

    nlohmann::ordered_json ToJson() const;
    // Throws std::invalid_argument (or a JSON exception) on anything that is not an answer.
    static ConfigResponse FromJson(const nlohmann::ordered_json& json);
    static ConfigResponse Parse(std::string_view text);
};

namespace nlohmann {
template <>
struct adl_serializer<ConfigResponse> {
    static void to_json(json& j, const ConfigResponse& r) { j = json::parse(r.ToJson().dump()); }
    static void from_json(const json& j, ConfigResponse& r) { r = ConfigResponse::Parse(j.dump()); }
};
}  // namespace nlohmann
