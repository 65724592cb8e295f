#pragma once
// How hard a catalogue level is. The level catalogue (gameplay) owns the meaning; the game asset
// catalogue keys its difficulty art by it, so it is declared at the lowest layer that needs it.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class LevelDifficulty : int32_t {
    NONE = -1,
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
    VERY_HARD = 3,
};
ENUM_NAMES(LevelDifficulty, NONE, EASY, MEDIUM, HARD, VERY_HARD)
