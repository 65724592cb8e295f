#pragma once
// Live events: one record per event with its state, its key/value store and its reward ladder.
// Owned by GameDatas (key 13).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/AnyValue.h"
#include "platform/codec/SaveKeys.h"

enum class EventState : int32_t {
    WAITING = 0,
    STARTING = 1,
    END = 2,
};
ENUM_NAMES(EventState, WAITING, STARTING, END)

enum class GameEventType : int32_t {
    STAR = 0,
    BRACKET = 1,
    WIN_STREAK = 2,
    RUSH_HOUR = 3,
};
ENUM_NAMES(GameEventType, STAR, BRACKET, WIN_STREAK, RUSH_HOUR)

// One entry of an event's store. The value keeps its kind through the save file.
class EventValueData {
public:
    std::optional<std::string> key;
    engine::AnyValue value;
    SAVE_KEYS(EventValueData, CTOR_KEY(0, key), CTOR_KEY(1, value))

    EventValueData(std::optional<std::string> key, engine::AnyValue value)
        : key(std::move(key)), value(std::move(value)) {}
};

class UserEventData : public BaseUserData {
public:
    int32_t eventID = 0;
    int64_t timeStart = 0;  // when the event was added
    bool isNew = false;
    EventState state = EventState::WAITING;
    engine::save::List<EventValueData> values{std::in_place};  // in the order keys were first written
    GameEventType type = GameEventType::STAR;
    bool isClaimReward = false;
    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    SAVE_KEYS(UserEventData, KEY(0, eventID), KEY(1, timeStart), KEY(2, isNew), KEY(3, state), KEY(4, values),
              KEY(5, type), KEY(6, isClaimReward), KEY(7, rewardDatas))
};

class UserEventDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserEventDatas* Instance();

    engine::save::List<UserEventData> events{std::in_place};  // at most one per eventID
    bool isUnlock = false;
    bool isFxUnlock = false;
    SAVE_KEYS(UserEventDatas, KEY(0, events), KEY(1, isUnlock), KEY(2, isFxUnlock))
};
