// The RewardType registry: one behaviour class per reward kind. A kind whose feature is not built
// yet has no row, so its rewards log an error and grant nothing.
#include "data/RewardBooster.h"
#include "data/RewardConfig.h"

DEFINE_ENUM_TYPES(RewardType, RewardAction, ENUM_TYPE(RewardType, RewardAction, Booster, RewardBooster))
