#pragma once
// The kinds of parking slot, as flags: normal slots are always open, ads slots open for a paid
// price, the helicopter's VIP slot only takes the vehicle the helicopter carries. Scene files
// write a single kind by name or any combination as a number.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class ParkingLotType : int32_t {
    NONE = 0,
    NOMAL = 1,
    ADS = 2,
    HELICOPTER_VIP = 4,
};
ENUM_NAMES(ParkingLotType, NONE, NOMAL, ADS, HELICOPTER_VIP)

constexpr bool HasFlag(ParkingLotType value, ParkingLotType flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}
