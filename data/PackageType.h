#pragma once
// The kinds of offer package: a plain ladder without a period, the timed kinds that expire, the
// infinite rotary ladder with waits between steps and the rotary offer that turns over.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class PackageType : int32_t {
    None = -1,
    Offer = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    InfiniteRotary = 4,
    Rotary = 5,
};
ENUM_NAMES(PackageType, None, Offer, Daily, Weekly, Monthly, InfiniteRotary, Rotary)
