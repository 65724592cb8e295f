#pragma once
// How a level ended; declared by the player data, whose match log keeps it.
#include "data/EndGameStatus.h"
