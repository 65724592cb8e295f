#pragma once
// The cached A/B answer: read from the data pool on first use (an empty answer, stored, when
// there is none or it cannot be read), replaced by each successful download. Thread-safe.
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "online/config/ConfigResponse.h"

class FConfigRepo {
public:
    static constexpr const char* Config = "ORVEX_CONFIG_VER_2_";

    static void Save(const ConfigResponse& response);
    static nlohmann::ordered_json Configs();
    static nlohmann::ordered_json NonTestConfigs();
    static nlohmann::ordered_json TestingConfigs();
    static std::optional<std::string> RunningAbTesting();
    static nlohmann::ordered_json CampaignMeta();
    // The whole value map as JSON text, what typed records are read from.
    static std::string ConfigsText();

    // Forgets the cached answer (read again from the pool on next use).
    static void ResetCache();

private:
    struct State;
    static State& Loaded(std::unique_lock<std::mutex>& lock);
};
