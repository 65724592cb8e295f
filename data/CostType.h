#pragma once
// The kinds of price (what paying takes from the player). The values are not contiguous; the
// behaviour of each kind belongs to the cost model beside the prices.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class CostType : int32_t {
    BOOSTER = 1,
    ADS = 2,
    IAP = 3,
    FREE = 4,
    COLLECT = 5,
    UNLOCK = 6,
    CARD = 11,
    CARD_TIER = 21,
    LIVE = 22,
};
ENUM_NAMES(CostType, BOOSTER, ADS, IAP, FREE, COLLECT, UNLOCK, CARD, CARD_TIER, LIVE)
