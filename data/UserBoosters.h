#pragma once
// The wallet: one entry per countable kind the player owns (coins, gems, in-game boosters and
// tickets). Owned by GameDatas (key 0); every grant and every wallet price goes through it.
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

// Member names double as sprite names (in lower case) and analytics ids.
enum class BoosterType : int32_t {
    NONE = -1,
    Coin = 0,
    Gem = 1,
    SortCar = 2,
    SortPassenger = 3,
    Helicopter = 4,
    WheelTicket = 20,
    STAR_TICKET = 30,
    SkipadsTicket = 50,
    IAP = 99,
};
ENUM_NAMES(BoosterType, NONE, Coin, Gem, SortCar, SortPassenger, Helicopter, WheelTicket, STAR_TICKET,
           SkipadsTicket, IAP)

// One wallet entry; prices and rewards also use it as a plain kind-and-amount value.
class BoosterCommodity {
public:
    BoosterType type = BoosterType::Coin;
    double value = 0;
    SAVE_KEYS(BoosterCommodity, CTOR_KEY(0, type), CTOR_KEY(1, value))

    BoosterCommodity() = default;
    BoosterCommodity(BoosterType type, double value) : type(type), value(value) {}
};

class UserBoosters : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBoosters* Instance();

    engine::save::List<BoosterCommodity> boosters{std::in_place};  // in creation order, one per kind
    SAVE_KEYS(UserBoosters, KEY(0, boosters))
};
