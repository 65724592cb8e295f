#pragma once
// How a level of the puzzle ended. The puzzle decides it; the match log keeps it, so it is
// declared at the lowest layer that needs it.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class EndGameStatus : int32_t {
    NONE = 0,
    FULL_PARKINGLOT = 1,
    WIN = 2,
};
ENUM_NAMES(EndGameStatus, NONE, FULL_PARKINGLOT, WIN)
