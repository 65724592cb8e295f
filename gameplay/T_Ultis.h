#pragma once
// Small shared helpers of the board: the device class, the world box of an object tree, whether
// a vehicle lies outside the camera's view (the camera fit of the bus manager), and the geometry
// of the passengers' walks. Static.
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"

namespace engine {
class BoxCollider;
class Camera;
class GameObject;
}  // namespace engine
class BusObject;

class T_Ultis {
public:
    static bool IsTablet();
    // A box centred on the object's position with no size, grown by its own renderer's box and
    // by the boxes of its children, in child order (the whole tree below counts).
    static engine::Bounds GetBounds(const engine::GameObject* object);
    // Whether any corner of a box 1.2 times the collider's size, around the origin of the
    // collider's object, falls outside the camera's view or behind it.
    static bool IsBoxColliderOutsideCamera(const engine::BoxCollider* box, const engine::Camera* camera);
    // Whether any vehicle of the list has its collider outside the view (stops at the first).
    static bool CheckBusOutside(const std::vector<engine::Ref<BusObject>>& buses,
                                const engine::Camera* camera);
    // Whether a walker at a, facing aFW, should reach b by way of m: m lies ahead of it and the
    // turn at m is between 60 and 120 degrees.
    static bool IsTwoPointPerpendicular(const engine::Vector3& a, const engine::Vector3& aFW,
                                        const engine::Vector3& b, const engine::Vector3& m);
    // The sum of the straight distances between consecutive points; 0 for fewer than two.
    static float GetTotalDistance(const std::vector<engine::Vector3>& path);

    // How many passengers of each colour some vehicles can take, in the order the vehicles were
    // met (the re-deal reads the order).
    using ColorNeed = std::vector<std::pair<int, int>>;
    // Adds n to the need of the colour, listing the colour first when it is new (even with 0).
    static void AddNeed(ColorNeed& need, int color, int n);
    // The re-colouring booster's re-deals. Both are rearrangements of the input: the colours the
    // need asks for, up to their counts, first (in input order, or grouped by colour in the
    // need's order for V2), then the rest in input order.
    static std::vector<int> SortPassengerWithBatch(const std::vector<int>& input,
                                                   const ColorNeed& frequencyDict);
    static std::vector<int> SortPassengerWithBatchV2(const std::vector<int>& input,
                                                     const ColorNeed& frequencyDict);
};
