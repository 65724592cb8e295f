/*
 * Keeps the process-wide list of transform kinds and supplies the pose code they can share. Kinds
 * are found by key when a file is read, or by exact type for a live transform, and their stored
 * functions then do the reading, writing and copying. The plain kind is put in when the list is
 * first used and stays at the front, which Plain relies on. The list has no lock.
 */
#include "platform/core/TransformKinds.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kPoseKeys[] = {"position", "rotation", "euler", "scale"};

// A function-local static is built on first call, so registering before main works whatever the
// order of static initialisation. Each kind has its own heap allocation, so pointers handed out by
// the lookups stay valid when the vector grows.
std::vector<std::unique_ptr<TransformKind>>& Kinds() {
    static std::vector<std::unique_ptr<TransformKind>> kinds = [] {
        std::vector<std::unique_ptr<TransformKind>> out;
        auto plain = std::make_unique<TransformKind>();
        plain->key = "transform";
        plain->type = typeid(Transform);
        plain->read = [](Transform& t, const FieldJson& keys, FieldReader& r) {
            return TransformKinds::ReadPose(t, keys, r);
        };
        plain->write = [](const Transform& t, FieldWriter&) { return TransformKinds::WritePose(t); };
        plain->copy = [](const Transform& from, Transform& to, FieldCopier&) {
            TransformKinds::CopyPose(from, to);
        };
        out.push_back(std::move(plain));
        return out;
    }();
    return kinds;
}

}  // namespace

// A kind with the same type or the same key is overwritten in place, so registering twice leaves
// one entry and earlier pointers see the new functions.
void TransformKinds::Register(TransformKind kind) {
    auto& kinds = Kinds();
    for (auto& k : kinds)
        if (k->type == kind.type || k->key == kind.key) {
            *k = std::move(kind);
            return;
        }
    kinds.push_back(std::make_unique<TransformKind>(std::move(kind)));
}

const TransformKind& TransformKinds::Plain() {
    return *Kinds().front();
}

const TransformKind* TransformKinds::ByKey(std::string_view key) {
    for (auto& k : Kinds())
        if (k->key == key) return k.get();
    return nullptr;
}

const TransformKind* TransformKinds::Of(const Transform& transform) {
    // typeid on a reference to a polymorphic object gives its dynamic type. The match is exact, so
    // an unregistered derived transform yields null and does not pass for the plain kind.
    const std::type_index type = typeid(transform);
    for (auto& k : Kinds())
        if (k->type == type) return k.get();
    return nullptr;
}

bool TransformKinds::ReadPose(Transform& transform, const FieldJson& keys, FieldReader& reader,
                              std::initializer_list<std::string_view> ownKeys) {
    if (!keys.is_object()) return reader.Fail("expected an object of transform keys");
    // Checks every key name before setting anything, so a misspelt key leaves the transform
    // untouched. A bad value further down does not undo what was set before it: with a good
    // position and a bad scale, the position has already changed.
    for (const auto& [key, value] : keys.items()) {
        bool pose = std::find(std::begin(kPoseKeys), std::end(kPoseKeys), key) != std::end(kPoseKeys);
        bool own = std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end();
        if (!pose && !own) {
            auto at = reader.At(key);
            return reader.Fail("unknown transform key '" + key + "'");
        }
    }
    // Both keys set the same local rotation, so one would silently overwrite the other.
    if (keys.contains("rotation") && keys.contains("euler")) {
        auto at = reader.At("euler");
        return reader.Fail("give either rotation or euler, not both");
    }
    // Absent keys leave the transform's current value alone.
    if (keys.contains("position")) {
        auto at = reader.At("position");
        Vector3 p;
        if (!FieldCodec<Vector3>::Read(keys["position"], p, reader)) return false;
        transform.SetLocalPosition(p);
    }
    if (keys.contains("rotation")) {
        auto at = reader.At("rotation");
        Quaternion q;
        if (!FieldCodec<Quaternion>::Read(keys["rotation"], q, reader)) return false;
        transform.SetLocalRotation(q);
    }
    if (keys.contains("euler")) {
        auto at = reader.At("euler");
        Vector3 e;
        if (!FieldCodec<Vector3>::Read(keys["euler"], e, reader)) return false;
        transform.SetLocalEulerAngles(e);
    }
    if (keys.contains("scale")) {
        auto at = reader.At("scale");
        Vector3 s;
        if (!FieldCodec<Vector3>::Read(keys["scale"], s, reader)) return false;
        transform.SetLocalScale(s);
    }
    return true;
}

FieldJson TransformKinds::WritePose(const Transform& transform) {
    FieldWriter writer(nullptr);
    FieldJson out = FieldJson::object();
    out["position"] = FieldCodec<Vector3>::Write(transform.localPosition(), writer);
    // Writes the stored quaternion and no euler key, since ReadPose refuses the two together.
    out["rotation"] = FieldCodec<Quaternion>::Write(transform.localRotation(), writer);
    out["scale"] = FieldCodec<Vector3>::Write(transform.localScale(), writer);
    return out;
}

// Copies local values, so under a different parent the copy can land elsewhere in the world. Going
// through the setters also stamps the target as changed.
void TransformKinds::CopyPose(const Transform& from, Transform& to) {
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

}  // namespace engine
