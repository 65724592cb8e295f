#pragma once
// The board rules a level is played with, and (same values) the mode the player is in. The
// player data declares it beside the match log that saves it; on a tree without that layer the
// puzzle declares the same enumeration, so the two can never both be defined.
#if __has_include("data/LevelType.h")
#include "data/LevelType.h"
#else
#include <cstdint>

enum class LevelType : int32_t {
    NONE = -1,
    NORMAL = 0,
    RANKING = 1,
    DAILY = 2,
};
#endif
