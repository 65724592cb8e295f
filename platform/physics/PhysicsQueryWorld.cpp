#include "platform/physics/PhysicsQueryWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A little larger than the box, so the cheap test never rejects what the exact one would find.
Bounds LooseBounds(const OrientedBox& box) {
    Bounds b = box.worldBounds();
    b.Expand(4.0f * OrientedBox::ContactTolerance);
    return b;
}

float LooseRadius(const OrientedBox& box) {
    return box.halfExtents.magnitude() + 2.0f * OrientedBox::ContactTolerance;
}

}  // namespace

ColliderId PhysicsQueryWorld::Add(const OrientedBox& box, int layer, void* user, bool enabled) {
    ColliderRecord record;
    record.id = nextId_++;
    record.box = box;
    record.layer = layer;
    record.enabled = enabled;
    record.user = user;
    index_[record.id] = records_.size();
    records_.push_back(record);
    cached_.push_back({LooseBounds(box), LooseRadius(box)});
    return record.id;
}

bool PhysicsQueryWorld::Remove(ColliderId id) {
    const auto it = index_.find(id);
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    index_.erase(it);
    if (slot + 1 != records_.size()) {
        records_[slot] = records_.back();
        cached_[slot] = cached_.back();
        index_[records_[slot].id] = slot;
    }
    records_.pop_back();
    cached_.pop_back();
    return true;
}

ColliderRecord* PhysicsQueryWorld::FindMutable(ColliderId id) {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &records_[it->second];
}

const ColliderRecord* PhysicsQueryWorld::Find(ColliderId id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &records_[it->second];
}

bool PhysicsQueryWorld::SetBox(ColliderId id, const OrientedBox& box) {
    ColliderRecord* r = FindMutable(id);
    if (!r) return false;
    r->box = box;
    cached_[index_.at(id)] = {LooseBounds(box), LooseRadius(box)};
    return true;
}

bool PhysicsQueryWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord* r = FindMutable(id);
    if (!r) return false;
    r->layer = layer;
    return true;
}

bool PhysicsQueryWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* r = FindMutable(id);
    if (!r) return false;
    r->enabled = enabled;
    return true;
}

bool PhysicsQueryWorld::SetUser(ColliderId id, void* user) {
    ColliderRecord* r = FindMutable(id);
    if (!r) return false;
    r->user = user;
    return true;
}

void PhysicsQueryWorld::Clear() {
    records_.clear();
    cached_.clear();
    index_.clear();
}

bool PhysicsQueryWorld::Candidate(std::size_t i, LayerMask mask) const {
    return records_[i].enabled && mask.Contains(records_[i].layer);
}

bool PhysicsQueryWorld::Nearer(const QueryHit& hit, const std::optional<QueryHit>& best) {
    if (!best) return true;
    if (hit.distance != best->distance) return hit.distance < best->distance;
    return hit.collider < best->collider;
}

std::optional<QueryHit> PhysicsQueryWorld::Raycast(const Ray& anyRay, float maxDistance,
                                                   LayerMask mask) const {
    const Ray ray(anyRay.origin, anyRay.direction);  // distances in world units whatever the caller built
    if (ray.direction.sqrMagnitude() == 0.0f) return std::nullopt;
    std::optional<QueryHit> best;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!Candidate(i, mask)) continue;
        float enter = 0.0f;
        if (!cached_[i].bounds.IntersectRay(ray, enter) || enter > maxDistance) continue;
        const auto hit = OrientedBox::Raycast(records_[i].box, ray, maxDistance);
        if (!hit) continue;
        const QueryHit candidate{records_[i].id, records_[i].user, hit->point, hit->normal, hit->distance};
        if (Nearer(candidate, best)) best = candidate;
    }
    return best;
}

std::optional<QueryHit> PhysicsQueryWorld::BoxCast(const OrientedBox& box, const Vector3& direction,
                                                   float maxDistance, LayerMask mask) const {
    const Vector3 u = direction.normalized();
    if (u.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
    // A cheap first test: the collider's bounding sphere against the path of the box's one.
    const float reach = box.halfExtents.magnitude();
    std::optional<QueryHit> best;
    std::size_t bestSlot = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!Candidate(i, mask)) continue;
        const float limit = best ? std::min(maxDistance, best->distance) : maxDistance;
        const Vector3 toCollider = cached_[i].bounds.center - box.center;
        const float along = Mathf::Clamp(Vector3::Dot(toCollider, u), 0.0f, limit);
        const float radius = reach + cached_[i].radius;
        if ((toCollider - u * along).sqrMagnitude() > radius * radius) continue;
        const auto hit = OrientedBox::SweepWithoutPoint(box, u, limit, records_[i].box);
        if (!hit) continue;
        const QueryHit candidate{records_[i].id, records_[i].user, {}, hit->normal, hit->distance};
        if (!Nearer(candidate, best)) continue;
        best = candidate;
        bestSlot = i;
    }
    if (!best) return best;
    OrientedBox moved = box;
    moved.center = box.center + u * best->distance;
    best->point = OrientedBox::ContactPoint(moved, records_[bestSlot].box, best->normal);
    return best;
}

std::vector<ColliderRecord> PhysicsQueryWorld::OverlapBox(const OrientedBox& box, LayerMask mask) const {
    const Bounds reach = box.worldBounds();
    std::vector<ColliderRecord> found;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!Candidate(i, mask) || !reach.Intersects(cached_[i].bounds)) continue;
        if (OrientedBox::Overlaps(box, records_[i].box)) found.push_back(records_[i]);
    }
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord& a, const ColliderRecord& b) { return a.id < b.id; });
    return found;
}

}  // namespace engine
