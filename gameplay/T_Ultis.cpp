/*
 * Stateless helpers for the board: bounds and camera tests, the geometry of walks, and the
 * re-ordering of passenger colours. CheckBusOutside applies the box test to a list of vehicles.
 * The two sorts share NeedIndex to match a colour with its entry in a ColorNeed, a list of colour
 * and count pairs built up by AddNeed.
 */
#include "gameplay/T_Ultis.h"

#include "gameplay/BusObject.h"
#include "gameplay/DeviceTypeChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

bool T_Ultis::IsTablet() {
    return DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet;
}

engine::Bounds T_Ultis::GetBounds(const engine::GameObject* object) {
    if (!object) return {};
    // Starting from the object's own position means every object in the tree widens the box by at
    // least its position, even one without a renderer.
    engine::Bounds box(object->transform()->position(), engine::Vector3::zero);
    if (const auto* renderer = object->GetComponent<engine::Renderer>()) box.Encapsulate(renderer->bounds());
    for (const auto& child : object->children()) box.Encapsulate(GetBounds(child.get()));
    return box;
}

bool T_Ultis::IsBoxColliderOutsideCamera(const engine::BoxCollider* box, const engine::Camera* camera) {
    // A missing box or camera counts as not outside.
    if (!box || !camera) return false;
    const engine::Transform* transform = box->transform();
    // 0.6 of the size to each side makes the tested box 1.2 times the collider, which leaves a
    // margin at the edges of the screen.
    const engine::Vector3 half = box->size() * 0.6f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the signs of x, y and z: corner 5 (binary 101) is +x, -y,
        // +z, so 0 to 7 visit all eight corners.
        const engine::Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                    (corner & 4) ? half.z : -half.z);
        const engine::Vector3 view = camera->WorldToViewportPoint(transform->TransformPoint(local));
        // The view spans 0 to 1 in x and y. A negative z lies behind the camera, where x and y
        // alone could still look inside.
        if (view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f || view.z < 0.0f) return true;
    }
    return false;
}

bool T_Ultis::CheckBusOutside(const std::vector<engine::Ref<BusObject>>& buses,
                              const engine::Camera* camera) {
    for (const auto& bus : buses) {
        if (bus && IsBoxColliderOutsideCamera(bus->boxCollider.Get(), camera)) return true;
    }
    return false;
}

bool T_Ultis::IsTwoPointPerpendicular(const engine::Vector3& a, const engine::Vector3& aFW,
                                      const engine::Vector3& b, const engine::Vector3& m) {
    // Both legs are normalized so that their dot product is the cosine of the turn at m: 1 for
    // straight on, 0 for a right angle, and 0.5 and -0.5 for the 60 and 120 degree limits.
    const engine::Vector3 u = (m - a).normalized();
    const engine::Vector3 w = (b - m).normalized();
    const float turn = engine::Vector3::Dot(u, w);
    return engine::Vector3::Dot(aFW, u) > 0.0f && turn >= -0.5f && turn <= 0.5f;
}

float T_Ultis::GetTotalDistance(const std::vector<engine::Vector3>& path) {
    float total = 0.0f;
    // Starting at 1 keeps an empty path out of the loop; size() - 1 would wrap round on it.
    for (std::size_t i = 1; i < path.size(); ++i) total += engine::Vector3::Distance(path[i - 1], path[i]);
    return total;
}

void T_Ultis::AddNeed(ColorNeed& need, int color, int n) {
    // A plain list is searched instead of using a map, to keep the order in which colours were
    // first met: adding (3,4), (1,2), (3,2) gives (3,6), (1,2).
    for (auto& [c, count] : need) {
        if (c == color) {
            count += n;
            return;
        }
    }
    need.emplace_back(color, n);
}

namespace {
// The position of the colour in the need; -1 when it is not asked for.
int NeedIndex(const T_Ultis::ColorNeed& need, int color) {
    for (std::size_t i = 0; i < need.size(); ++i)
        if (need[i].first == color) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::vector<int> T_Ultis::SortPassengerWithBatch(const std::vector<int>& input,
                                                 const ColorNeed& frequencyDict) {
    std::vector<int> front;
    std::vector<int> rest;
    // Counts per need entry how many were already moved to the front; once the count is reached,
    // further passengers of that colour go to the rest.
    std::vector<int> taken(frequencyDict.size(), 0);
    for (int color : input) {
        const int i = NeedIndex(frequencyDict, color);
        if (i >= 0 && taken[i] < frequencyDict[i].second) {
            ++taken[i];
            front.push_back(color);
        } else {
            rest.push_back(color);
        }
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

std::vector<int> T_Ultis::SortPassengerWithBatchV2(const std::vector<int>& input,
                                                   const ColorNeed& frequencyDict) {
    // One group per need entry, in the need's order. For input 1,2,1,3 and need (3,1), (1,1) the
    // result is 3,1,2,1, where SortPassengerWithBatch gives 1,3,2,1.
    std::vector<std::vector<int>> groups(frequencyDict.size());
    std::vector<int> rest;
    for (int color : input) {
        const int i = NeedIndex(frequencyDict, color);
        if (i >= 0 && static_cast<int>(groups[i].size()) < frequencyDict[i].second)
            groups[i].push_back(color);
        else
            rest.push_back(color);
    }
    std::vector<int> result;
    for (const auto& group : groups) result.insert(result.end(), group.begin(), group.end());
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}
