#pragma once
// The board rules a level is played with. The puzzle owns the meaning; the match log saves it,
// so it is declared at the lowest layer that needs it.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class LevelType : int32_t {
    NONE = -1,
    NORMAL = 0,
    RANKING = 1,
    DAILY = 2,
};
ENUM_NAMES(LevelType, NONE, NORMAL, RANKING, DAILY)
