#include "gameplay/T_Ultis.h"

using engine::Vector3;

bool T_Ultis::IsTwoPointPerpendicular(const Vector3& a, const Vector3& aFW, const Vector3& b,
                                      const Vector3& m) {
    const Vector3 u = (m - a).normalized();
    const Vector3 w = (b - m).normalized();
    const float turn = Vector3::Dot(u, w);
    return Vector3::Dot(aFW, u) > 0.0f && turn >= -0.5f && turn <= 0.5f;
}

float T_Ultis::GetTotalDistance(const std::vector<Vector3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += Vector3::Distance(path[i - 1], path[i]);
    return total;
}
