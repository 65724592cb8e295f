#pragma once
// The tier of an item's art (offer package backgrounds, avatars and frames).
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class ItemTier : int32_t {
    TIER_1 = 0,
    TIER_2 = 1,
    TIER_3 = 2,
    TIER_4 = 3,
};
ENUM_NAMES(ItemTier, TIER_1, TIER_2, TIER_3, TIER_4)
