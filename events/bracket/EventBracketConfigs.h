#pragma once
// The bracket event's designer data ("Configs/EventBracketConfigs"): the logo, the trophy and
// lose icons of the end dialog and one reward chest per round (0 the final, 2 the first round).
// Loaded by path on first use and kept by the asset loader; none when missing or broken.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class EventBracketRoundConfig {
public:
    int32_t round = 0;
    std::string spriteChest;  // sprite path
};

class EventBracketConfigs {
public:
    static constexpr const char* PATH = "Configs/EventBracketConfigs";

    std::string eventLogo, trophyIcon, loseIcon;  // sprite paths
    std::vector<EventBracketRoundConfig> roundConfigs;

    static std::shared_ptr<EventBracketConfigs> Instance();
    const EventBracketRoundConfig* GetConfigByRound(int32_t round) const;
    std::vector<EventBracketRoundConfig> RoundConfigs() const { return roundConfigs; }
};

void from_json(const nlohmann::json& json, EventBracketRoundConfig& config);
void from_json(const nlohmann::json& json, EventBracketConfigs& configs);
