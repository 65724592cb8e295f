#pragma once
// The rush-hour settings ("Configs/EventRushHourConfigs"): the period, the sessions in it and
// the size of the simulated field. Loaded through the asset loader, which keeps it.
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "data/RewardStepDatas.h"
#include "platform/codec/EnumNames.h"

enum class EventRushHourState : int32_t {
    UNDEFINED = -1,
    SESSION_NEW = 0,
    SESSION_ONGOING = 1,
    SESSION_END = 2,
};
ENUM_NAMES(EventRushHourState, UNDEFINED, SESSION_NEW, SESSION_ONGOING, SESSION_END)

class EventRushHourConfigs {
public:
    static constexpr const char* PATH = "Configs/EventRushHourConfigs";

    float eventDurationInSecs = 0;
    int32_t maxSessionRetakes = 0;
    float sessionIntervalInSecs = 0;
    int32_t totalCompetitors = 0;
    int32_t minCompetitorsRemain = 0;  // inclusive
    int32_t maxCompetitorsRemain = 0;  // exclusive
    int32_t levelsGoal = 0;

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<EventRushHourConfigs> Instance();
};

// The rush-hour reward ladder asset; the prize itself is read from the event record's ladder.
class EventRushHourRewardConfigs : public RewardStepConfigs {};

void from_json(const nlohmann::json& json, EventRushHourConfigs& configs);
