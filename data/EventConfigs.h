#pragma once
// The live-event catalogue ("Configs/EventConfigs"): one entry per event kind with its weekly
// start rule, its length in days and its reward ladder. Loaded through the asset loader, which
// keeps it; main thread only. Weekdays run Sunday 0 to Saturday 6 and never wrap over the end
// of the week: an entry announced on Friday for Sunday is not announced at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/RewardStepDatas.h"
#include "data/UserEventDatas.h"
#include "platform/codec/EnumNames.h"

enum class EventStartType : int32_t {
    ALWAY = 0,
    DAY_OF_WEAK = 1,
    HOLIDAY = 2,  // no rule is settled for holidays: such an entry never starts
};
ENUM_NAMES(EventStartType, ALWAY, DAY_OF_WEAK, HOLIDAY)

class EventStartConfig {
public:
    EventStartType startType = EventStartType::ALWAY;
    int32_t id = 0;  // the start weekday for DAY_OF_WEAK

    // Starts today or within the next two days of the same week.
    bool CheckCanStartSoon() const;
    // The weekly window has begun and is not over.
    bool CheckStartButNotEnd(int64_t days) const;
    // Runs today.
    bool CheckStart(int64_t days) const;
    // Seconds until the local midnight that begins the start weekday; negative on the day itself.
    double GetTotalSecondUpComming() const;
};

// Reserved for rule text; the designers have not written any yet.
class EventRuleConfig {};

class EventConfig {
public:
    int32_t eventId = 0;  // equals the numeric value of `type`
    GameEventType type = GameEventType::STAR;
    std::string cardTemplate;  // the event page's card template, by asset path
    std::string eventName;     // shown as written, not translated
    std::string description;
    int32_t priority = 0;
    int64_t duringTimeByDay = 0;
    EventStartConfig startConfig;
    EventRuleConfig ruleConfig;
    RewardStepConfigs rewardConfig;

    bool IsCanStart() const;
    int64_t GetDuringTotalSecound() const { return duringTimeByDay * 86400; }
};

class EventConfigs {
public:
    static constexpr const char* PATH = "Configs/EventConfigs";

    std::vector<EventConfig> eventConfigs;  // catalogue order

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<EventConfigs> Instance();
    const EventConfig* GetEventById(int32_t id) const;
    bool TryGetEventById(int32_t id, const EventConfig*& config) const;
    std::vector<EventConfig> GetEventActive() const { return eventConfigs; }
    std::vector<const EventConfig*> GetEventStartSoon() const;
    // The entry, sharing the asset so a record can keep it.
    static std::shared_ptr<const EventConfig> FindShared(int32_t id);
};

// A display record of one event value: an id, an amount and its icon.
class EventValueModel {
public:
    int32_t id = 0;
    int64_t value = 0;
    std::shared_ptr<engine::Sprite> sprIcon;

    EventValueModel() = default;
    EventValueModel(int32_t id, int64_t value) : id(id), value(value) {}
    virtual ~EventValueModel() = default;
};

void from_json(const nlohmann::json& json, EventStartConfig& config);
void from_json(const nlohmann::json& json, EventConfig& config);
// Entries with an unknown kind, a weekday outside 0 to 6 or a negative length are left out with
// an error naming them; the rest of the catalogue stands.
void from_json(const nlohmann::json& json, EventConfigs& configs);
