#pragma once
// One grant: what kind, which item of that kind and how much. Held by configuration assets and
// by the saved parts that keep a reward on offer; whoever holds the record owns it.
#include <cstdint>

#include "platform/codec/SaveKeys.h"

enum class RewardType : int32_t {
    Booster = 0,
    Bag = 1,
    Exp = 2,
    BattlePass = 3,
    CardTier = 4,
    Avatar = 5,
    Avatar_Frame = 6,
    No_Ads = 7,
    Piggy_Bank = 8,
    Point_Chest = 9,
    CardSpecific = 10,
    VIP_Point = 11,
    Event_Point = 12,
    LIVE = 13,
    LIVE_UNLIMITED = 14,
    TICKET_INGAME = 15,
    Double_PassPoint = 16,
    Ranking_Point = 17,
    Daily_Challenge = 18,
};
ENUM_NAMES(RewardType, Booster, Bag, Exp, BattlePass, CardTier, Avatar, Avatar_Frame, No_Ads, Piggy_Bank,
           Point_Chest, CardSpecific, VIP_Point, Event_Point, LIVE, LIVE_UNLIMITED, TICKET_INGAME,
           Double_PassPoint, Ranking_Point, Daily_Challenge)

class RewardConfig {
public:
    RewardType type = RewardType::Booster;
    int32_t id = 0;  // meaning depends on the kind: a BoosterType value, a bag id, a card id...
    int64_t value = 0;
    int32_t bonusRate = 0;
    SAVE_KEYS(RewardConfig, CTOR_KEY(0, type), CTOR_KEY(1, id), CTOR_KEY(2, value), CTOR_KEY(3, bonusRate))

    RewardConfig() = default;
    RewardConfig(RewardType type, int32_t id, int64_t value, int32_t bonusRate)
        : type(type), id(id), value(value), bonusRate(bonusRate) {}
    RewardConfig(const RewardConfig&) = default;
    RewardConfig& operator=(const RewardConfig&) = default;
    virtual ~RewardConfig() = default;
};
