#pragma once
// Small geometry helpers shared by the walks of passengers and the drives of vehicles.
#include <vector>

#include "platform/math/Vector.h"

class T_Ultis {
public:
    // Whether a walker at a, facing aFW, should reach b by way of m: m lies ahead of it and the
    // turn at m is between 60 and 120 degrees.
    static bool IsTwoPointPerpendicular(const engine::Vector3& a, const engine::Vector3& aFW,
                                        const engine::Vector3& b, const engine::Vector3& m);
    // The sum of the straight distances between consecutive points; 0 for fewer than two.
    static float GetTotalDistance(const std::vector<engine::Vector3>& path);
};
