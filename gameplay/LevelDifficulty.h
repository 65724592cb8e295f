#pragma once
// How hard a catalogue level is; declared by the player data layer, where the asset catalogue
// also keys its difficulty art by it.
#include "data/LevelDifficulty.h"
