/*
 * Keeps one query record per box collider and refreshes it only when the records are about to be
 * read. A collider is added once and known by its id from then on, which is also how it is flagged
 * dirty or switched on and off. Moves and layer changes are not reported here: Synced finds them
 * by comparing pose stamps and layers before it hands out the records.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace engine {

// One static object serves every application, so a reference kept from earlier stays valid, but
// its contents are replaced once the serial differs.
PhysicsWorld& PhysicsWorld::Current() {
    static PhysicsWorld world;
    auto* app = Application::Current();
    const std::uint64_t serial = app ? app->serial() : 0;
    if (world.serial_ != serial) {
        // Colliders of an earlier application are gone with its scenes; start empty.
        world = PhysicsWorld();
        world.serial_ = serial;
    }
    return world;
}

BoxCollider* PhysicsWorld::ColliderOf(const ColliderRecord& record) {
    return static_cast<BoxCollider*>(record.user);
}

BoxCollider* PhysicsWorld::ColliderOf(const QueryHit& hit) {
    return static_cast<BoxCollider*>(hit.user);
}

ColliderId PhysicsWorld::Add(BoxCollider* collider) {
    const int layer = collider->gameObject() ? collider->gameObject()->layer() : 0;
    const ColliderId id = queries_.Add(collider->worldBox(), layer, collider, true);
    // The box was computed just now, so the entry starts clean, with the present stamp as the
    // baseline for Stale.
    entries_.push_back({collider, id, Transform::latestPoseStamp(), layer, false});
    return id;
}

PhysicsWorld::Entry* PhysicsWorld::Find(ColliderId id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void PhysicsWorld::Remove(ColliderId id) {
    queries_.Remove(id);
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    queries_.SetEnabled(id, enabled);
    // A collider switched back on may have moved while it was off, when nobody synced it.
    if (enabled) MarkDirty(id);
}

void PhysicsWorld::MarkDirty(ColliderId id) {
    if (Entry* e = Find(id)) {
        e->dirty = true;
        anyDirty_ = true;
    }
}

// Walks up to the root because a parent's move shifts the box too: an entry synced at stamp 7 is
// stale once a parent carries 9.
bool PhysicsWorld::Stale(const Entry& entry) const {
    for (const Transform* t = entry.collider->transform(); t; t = t->parent())
        if (t->poseStamp() > entry.syncedStamp) return true;
    return false;
}

void PhysicsWorld::SyncTransforms() {
    const std::uint64_t latest = Transform::latestPoseStamp();
    const bool anyMoved = latest != syncedAllStamp_;
    for (auto& e : entries_) {
        // Layers are plain fields of the object with no change signal: compare each time.
        const int layer = e.collider->gameObject()->layer();
        if (layer != e.layer) {
            queries_.SetLayer(e.id, layer);
            e.layer = layer;
        }
        // An entry passed over here keeps its older syncedStamp, which stays correct because
        // nothing on its chain was stamped after it.
        if (!e.dirty && !(anyMoved && Stale(e))) continue;
        queries_.SetBox(e.id, e.collider->worldBox());
        e.syncedStamp = latest;
        e.dirty = false;
        ++recomputed_;
    }
    syncedAllStamp_ = latest;
    anyDirty_ = false;
}

const PhysicsQueryWorld& PhysicsWorld::Synced() {
    SyncTransforms();
    return queries_;
}

}  // namespace engine
