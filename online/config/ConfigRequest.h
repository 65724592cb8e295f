#pragma once
// The body the SDK posts to the A/B gateway: the test it is in (from the cached answer), the
// package, and the device and player facts in a fixed order, then the game-defined properties
// over them. Connect posts it and reads the answer, blocking the calling (pool) thread.
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "online/config/ConfigResponse.h"

struct ConfigRequest {
    static constexpr const char* Path = "/kapigateway/abtestingservice/sdk-request/get-config";
    // Answers larger than this are refused before they are parsed.
    static constexpr std::size_t MaxAnswerBytes = 1 << 20;
    static inline std::chrono::milliseconds Timeout{100000};

    ConfigRequest();

    std::optional<std::string> runningAbTesting;
    std::string packageName;
    nlohmann::ordered_json abTestingConfigs;
    nlohmann::ordered_json campaignMeta;
    nlohmann::ordered_json properties;

    nlohmann::ordered_json ToJson() const;
    // Throws on no gateway, no answer, an error status or an answer that is not a response.
    ConfigResponse Connect() const;
};
