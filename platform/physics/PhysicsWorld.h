#pragma once
// The colliders of the running application as the queries see them: one PhysicsQueryWorld
// record per box collider, brought up to date lazily. A query first syncs: a collider's record
// is recomputed only when a transform on its parent chain has been stamped since the record
// was made (see Transform::poseStamp), or when its box or layer changed; when no transform has
// moved at all since the last sync, nothing is walked but the layers. One world per
// application: a new application starts with an empty one. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsQueryWorld.h"

namespace engine {

class BoxCollider;

class PhysicsWorld {
public:
    // The running application's world (made on first use, and made afresh for a new
    // application). Without an application, a world of its own that nothing else shares.
    static PhysicsWorld& Current();

    // Makes every record match its collider now.
    void SyncTransforms();
    // The records, synced first.
    const PhysicsQueryWorld& Synced();
    // The collider behind a record.
    static BoxCollider* ColliderOf(const ColliderRecord& record);
    static BoxCollider* ColliderOf(const QueryHit& hit);

    std::size_t colliderCount() const { return entries_.size(); }
    // How many records syncing has recomputed so far (benchmarks and tests read it).
    std::uint64_t recomputedCount() const { return recomputed_; }

private:
    friend class BoxCollider;

    struct Entry {
        BoxCollider* collider = nullptr;
        ColliderId id = 0;
        std::uint64_t syncedStamp = 0;  // the latest pose stamp when the record was made
        int layer = 0;
        bool dirty = true;
    };

    ColliderId Add(BoxCollider* collider);
    void Remove(ColliderId id);
    void SetEnabled(ColliderId id, bool enabled);
    void MarkDirty(ColliderId id);
    Entry* Find(ColliderId id);
    bool Stale(const Entry& entry) const;

    PhysicsQueryWorld queries_;
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
    std::uint64_t syncedAllStamp_ = 0;  // the latest stamp at the last full sync
    bool anyDirty_ = false;
    std::uint64_t recomputed_ = 0;
};

}  // namespace engine
