/*
 * Sorts screens into phone or tablet by side ratio first and by diagonal in inches second.
 */
#include "gameplay/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/Screen.h"

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::dpi();
    // Written as a negation so that a NaN is caught along with zero and negatives.
    if (!(dpi > 0.0f)) return std::numeric_limits<float>::infinity();
    const float width = static_cast<float>(engine::Screen::width()) / dpi;
    const float height = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const int longer = std::max(width, height), shorter = std::max(1, std::min(width, height));
    // Whole-number division: 2340 by 1080 gives 2, a phone, while 2048 by 1536 gives 1 and goes on
    // to the diagonal.
    if (longer / shorter > 1) return ENUM_Device_Type::Phone;
    if (!(engine::Screen::dpi() > 0.0f)) return ENUM_Device_Type::Phone;
    return DeviceDiagonalSizeInInches() <= kTabletMinDiagonalInches ? ENUM_Device_Type::Phone
                                                                    : ENUM_Device_Type::Tablet;
}
