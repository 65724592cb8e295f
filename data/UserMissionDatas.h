#pragma once
// Missions: the saved mission record, the mission list every mission feature builds on, and the
// daily missions. UserDailyMissionDatas is owned by GameDatas (key 2); the battle-pass and wheel
// lists derive from UserMissionDatas too and keep its key 0.
#include <cstdint>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class MissionType : int32_t {
    LOGIN = 1,
    OPEN_BAG = 2,
    PLAY_GAME = 3,
    WATCH_VIDEO = 4,
    WIN_GAME = 5,
    PLAYER_REACH_LEVEL = 6,
    USING_GEM = 7,
    USING_COIN = 8,
    COMPLETE_MISSIONS = 9,
    PURCHASE_ANY_ITEM = 10,
    PLAY_EVENT = 11,
    SPIN_WHEEL = 12,
    WIN_STREAK = 13,
    REACH_STAR_POINT = 14,
    REACH_BRACKET_POINT = 15,
    REACH_WINSTREAK_POINT = 16,
    COINS_EARN = 17,
    COLLECT_AVATAR = 18,
    COLLECT_FRAME = 19,
    COLLECT_ITEM = 20,
    COLLECT_CHARACTER = 21,
    ITEM_REACH_LEVEL = 22,
    UPGRADE_ITEM = 23,
    UNLOCK_ROOM = 24,
    COLLECT_GEM = 25,
};
ENUM_NAMES(MissionType, LOGIN, OPEN_BAG, PLAY_GAME, WATCH_VIDEO, WIN_GAME, PLAYER_REACH_LEVEL, USING_GEM,
           USING_COIN, COMPLETE_MISSIONS, PURCHASE_ANY_ITEM, PLAY_EVENT, SPIN_WHEEL, WIN_STREAK,
           REACH_STAR_POINT, REACH_BRACKET_POINT, REACH_WINSTREAK_POINT, COINS_EARN, COLLECT_AVATAR,
           COLLECT_FRAME, COLLECT_ITEM, COLLECT_CHARACTER, ITEM_REACH_LEVEL, UPGRADE_ITEM, UNLOCK_ROOM,
           COLLECT_GEM)

class MissionData {
public:
    int32_t missionId = 0;  // finds the config again after a load
    MissionType type{};
    int64_t currentValue = 0;
    bool isClaim = false;
    std::optional<std::string> guidId;  // the record's identity, given when it is built from a config
    SAVE_KEYS(MissionData, KEY(0, missionId), KEY(1, type), KEY(2, currentValue), KEY(3, isClaim),
              KEY(4, guidId))

    MissionData() = default;
    MissionData(const MissionData&) = default;
    MissionData& operator=(const MissionData&) = default;
    virtual ~MissionData() = default;
};

class UserMissionDatas : public BaseUserData {
public:
    engine::save::List<MissionData> missions;
    SAVE_KEYS(UserMissionDatas, KEY(0, missions))
};

class UserDailyMissionDatas : public UserMissionDatas {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserDailyMissionDatas* Instance();

    int64_t timeLogin = 0;  // when the current daily set was made
    SAVE_KEYS(UserDailyMissionDatas, KEY(0, missions), KEY(1, timeLogin))
};
