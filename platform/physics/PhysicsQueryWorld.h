#pragma once
// The colliders of a world and the queries the game asks of them: ray cast, box cast and
// overlap box, all with exact geometry and no simulation. Each collider is a plain record that
// whoever owns the collider (a box collider component) adds, keeps up to date by id and
// removes. Disabled colliders and colliders on layers outside a query's mask are never found.
// Main thread only.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/OrientedBox.h"

namespace engine {

using ColliderId = std::uint32_t;  // 0 is no collider

struct ColliderRecord {
    ColliderId id = 0;
    OrientedBox box;
    int layer = 0;
    bool enabled = true;
    void* user = nullptr;  // the owner's way back from a hit (its component)
};

struct QueryHit {
    ColliderId collider = 0;
    void* user = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

class PhysicsQueryWorld {
public:
    ColliderId Add(const OrientedBox& box, int layer, void* user = nullptr, bool enabled = true);
    // False for an id the world does not hold.
    bool Remove(ColliderId id);
    bool SetBox(ColliderId id, const OrientedBox& box);
    bool SetLayer(ColliderId id, int layer);
    bool SetEnabled(ColliderId id, bool enabled);
    bool SetUser(ColliderId id, void* user);
    // Nothing for an unknown id. The pointer lasts until the next Add or Remove.
    const ColliderRecord* Find(ColliderId id) const;
    std::size_t size() const { return records_.size(); }
    void Clear();

    // The nearest collider the ray enters within maxDistance. A collider the ray starts inside
    // is not hit.
    std::optional<QueryHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                    LayerMask mask = LayerMask::Everything()) const;
    // The nearest collider that box meets when moved along direction up to maxDistance. Colliders
    // that already overlap box where it starts are ignored (the caster's own collider among them).
    std::optional<QueryHit> BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance,
                                    LayerMask mask = LayerMask::Everything()) const;
    // Every collider that box overlaps, in the order they were added.
    std::vector<ColliderRecord> OverlapBox(const OrientedBox& box,
                                           LayerMask mask = LayerMask::Everything()) const;

private:
    // Kept beside each record so a query can reject far colliders cheaply.
    struct Cached {
        Bounds bounds;
        float radius = 0.0f;  // of the sphere around the box
    };

    ColliderRecord* FindMutable(ColliderId id);
    bool Candidate(std::size_t i, LayerMask mask) const;
    // Earlier-added colliders win ties, whatever order removals left the storage in.
    static bool Nearer(const QueryHit& hit, const std::optional<QueryHit>& best);

    std::vector<ColliderRecord> records_;
    std::vector<Cached> cached_;
    std::unordered_map<ColliderId, std::size_t> index_;
    ColliderId nextId_ = 1;
};

}  // namespace engine
