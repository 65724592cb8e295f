#pragma once
// How hard a catalogue level is; the level map, the top menu and the difficulty badges read it.
#include <cstdint>

enum class LevelDifficulty : int32_t {
    NONE = -1,
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
    VERY_HARD = 3,
};
