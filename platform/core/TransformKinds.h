#pragma once
// The kinds of transform a template can give an object, each under its own key: "transform" for
// the plain Transform, and whatever the UI registers for its RectTransform ("rectTransform").
// A kind knows how to swap itself in (GameObject::ReplaceTransform), read its keys, write them
// for dumps and copy itself onto an instantiated object. Process-wide; register before main or at
// start-up, before templates are read.
//
// A derived kind reuses the pose keys through ReadPose / WritePose / CopyPose:
//   position "x,y,z" (local), rotation "x,y,z,w" or euler "x,y,z" (degrees), scale "x,y,z".
//
//   engine::TransformKinds::Register<RectTransform>("rectTransform",
//       [](RectTransform& t, const FieldJson& keys, FieldReader& r) {
//           if (!TransformKinds::ReadPose(t, keys, r, {"anchorMin", "anchorMax", ...})) return false;
//           ... read the rect's own keys ...
//       }, write, copy);
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

struct TransformKind {
    std::string key;
    std::type_index type = typeid(Transform);
    // Swaps this kind in on a freshly created object; none for the plain transform.
    std::function<Transform*(GameObject&)> install;
    // Reads the kind's object of keys; an unknown key is an error.
    std::function<bool(Transform&, const FieldJson&, FieldReader&)> read;
    std::function<FieldJson(const Transform&, FieldWriter&)> write;
    std::function<void(const Transform& from, Transform& to, FieldCopier&)> copy;
};

class TransformKinds {
public:
    static void Register(TransformKind kind);

    template <class T>
    static void Register(std::string key, std::function<bool(T&, const FieldJson&, FieldReader&)> read,
                         std::function<FieldJson(const T&, FieldWriter&)> write,
                         std::function<void(const T&, T&, FieldCopier&)> copy) {
        static_assert(std::is_base_of_v<Transform, T>);
        TransformKind kind;
        kind.key = std::move(key);
        kind.type = typeid(T);
        kind.install = [](GameObject& g) -> Transform* { return g.ReplaceTransform<T>(); };
        kind.read = [read](Transform& t, const FieldJson& j, FieldReader& r) {
            return read(static_cast<T&>(t), j, r);
        };
        kind.write = [write](const Transform& t, FieldWriter& w) {
            return write(static_cast<const T&>(t), w);
        };
        kind.copy = [copy](const Transform& from, Transform& to, FieldCopier& c) {
            copy(static_cast<const T&>(from), static_cast<T&>(to), c);
        };
        Register(std::move(kind));
    }

    static const TransformKind& Plain();
    static const TransformKind* ByKey(std::string_view key);
    // The kind of a live transform (its exact type); none for an unregistered derived type.
    static const TransformKind* Of(const Transform& transform);

    // The pose keys; `ownKeys` are the other keys the caller reads itself.
    static bool ReadPose(Transform& transform, const FieldJson& keys, FieldReader& reader,
                         std::initializer_list<std::string_view> ownKeys = {});
    static FieldJson WritePose(const Transform& transform);
    static void CopyPose(const Transform& from, Transform& to);
};

}  // namespace engine
