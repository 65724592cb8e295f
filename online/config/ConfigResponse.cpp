/*
 * Converts the gateway's answer between JSON and the struct, and splits its configs into the
 * values named by abTestingFields and the rest. Parse feeds FromJson, which checks each member
 * before copying it, and ToJson writes a form that FromJson accepts again.
 */
#include "online/config/ConfigResponse.h"

#include <algorithm>
#include <stdexcept>

// With fields b and x and configs a=1, b=2, this gives b=2 and NonTestConfigs gives a=1. The
// contains test is needed because indexing a const object by an absent key is undefined.
nlohmann::ordered_json ConfigResponse::TestingConfigs() const {
    nlohmann::ordered_json testing = nlohmann::ordered_json::object();
    for (const auto& name : abTestingFields)
        if (configs.contains(name)) testing[name] = configs[name];
    return testing;
}

nlohmann::ordered_json ConfigResponse::NonTestConfigs() const {
    nlohmann::ordered_json rest = nlohmann::ordered_json::object();
    for (const auto& [key, value] : configs.items())
        if (std::find(abTestingFields.begin(), abTestingFields.end(), key) == abTestingFields.end())
            rest[key] = value;
    return rest;
}

nlohmann::ordered_json ConfigResponse::ToJson() const {
    nlohmann::ordered_json j;
    // No running test is written as null, which FromJson reads back as an empty optional.
    j["runningAbTesting"] =
        runningAbTesting ? nlohmann::ordered_json(*runningAbTesting) : nlohmann::ordered_json();
    j["abTestingFields"] = abTestingFields;
    j["campaignMeta"] = campaignMeta;
    j["configs"] = configs;
    return j;
}

// Missing and null members both keep the struct's defaults. The result is built locally, so a
// throw leaves the caller with no half-read answer.
ConfigResponse ConfigResponse::FromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) throw std::invalid_argument("the answer is not a JSON object");
    ConfigResponse r;
    if (auto it = j.find("runningAbTesting"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) throw std::invalid_argument("runningAbTesting is not a text");
        r.runningAbTesting = it->get<std::string>();
    }
    if (auto it = j.find("abTestingFields"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("abTestingFields is not an array");
        for (const auto& name : *it) {
            if (!name.is_string()) throw std::invalid_argument("abTestingFields holds a non-text");
            r.abTestingFields.push_back(name.get<std::string>());
        }
    }
    if (auto it = j.find("campaignMeta"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("campaignMeta is not an object");
        for (const auto& [key, flag] : it->items())
            if (!flag.is_boolean()) throw std::invalid_argument("campaignMeta holds a non-boolean");
        r.campaignMeta = *it;
    }
    if (auto it = j.find("configs"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("configs is not an object");
        r.configs = *it;
    }
    return r;
}

// The ordered JSON type keeps members as they came, which NonTestConfigs relies on for its order.
// Malformed text throws from the parser itself.
ConfigResponse ConfigResponse::Parse(std::string_view text) {
    return FromJson(nlohmann::ordered_json::parse(text));
}
