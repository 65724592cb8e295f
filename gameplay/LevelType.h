#pragma once
// The board rules a level is played with; declared by the player data, which saves it.
#include "data/LevelType.h"
